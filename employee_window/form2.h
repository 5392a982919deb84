#pragma once

#include <map>

#include "common/ui/form.h"
#include "common/units.h"

namespace tarvene {

// The employee-basis window: a number of employees and a room height give the
// volume they require and the floor areas per employee and for all of them.
class Form2 : public ui::Form {
    Q_OBJECT
public:
    Form2();

    // Shows the window the way the main window's link does: a window that is
    // already open keeps all it holds and only comes to the front.
    void ShowFromLink();

private:
    void Load();
    void Command2Click();
    void WriteUnitTexts(UnitSystem unit);
    void Centre();

    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    ui::TextBox* text4_;
    ui::TextBox* text5_;
    ui::OptionButton* option1_;
    ui::OptionButton* option2_;
    ui::CommandButton* command2_;
    std::map<int, ui::Label*> label14_;
    // Label19..Label27, indexed by their number.
    std::map<int, ui::Label*> labels_;

    bool centredWithFrame_ = false;
};

}  // namespace tarvene
