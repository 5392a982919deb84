#pragma once

#include <QList>
#include <QPointer>
#include <map>

#include "common/ui/document_container.h"
#include "common/ui/document_folder.h"
#include "common/ui/form.h"
#include "common/units.h"

namespace tarvene {

class Form2;

// The main calculator window: a room's height, width and length give its
// volume, floor area, employee capacity and the floor areas per employee and
// for all employees, in meters or feet.
class Form1 : public ui::Form {
    Q_OBJECT
public:
    Form1();

    // Places the window at its restored place and size and shows it maximized.
    void ShowMaximizedAtStart();

    // The window's documents as they are written out: their file names and
    // bytes.
    static QList<ui::FolderDocument> FolderDocuments();

    // The employee-basis window, while one is open (for tests).
    Form2* EmployeeWindow() const;

private:
    void Load();
    void Command1Click();
    void Label14Click(int index);
    void Label19Click();

    void WriteUnitTexts(UnitSystem unit);

    ui::TextBox* text1_;
    ui::TextBox* text2_;
    ui::TextBox* text3_;
    ui::OptionButton* option1_;
    ui::OptionButton* option2_;
    ui::CommandButton* command1_;
    std::map<int, ui::Label*> label14_;
    // Label1..Label13 and Label16, indexed by their number.
    std::map<int, ui::Label*> labels_;
    ui::DocumentContainer* ole1_;
    ui::DocumentContainer* ole2_;
    ui::Label* label19_;

    // The program's one reference to the employee-basis window.
    QPointer<Form2> employeeWindow_;
};

}  // namespace tarvene
