// The main window through its real widgets: start-up, layout, tab order,
// "CALCULATE", unit choice, the About labels, and what assistive technology
// sees of both windows.
#include <QAccessible>
#include <QFontInfo>
#include <QScopeGuard>
// Assistive technology is switched on in the platform layer; Qt's own tests
// do the same to see its notifications.
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <memory>

#include "common/about_message.h"
#include "main_window/form1.h"
#include "ui_test_support.h"

using namespace tarvene;
using test::Caption;
using test::Find;

namespace {

// The five result labels in the order Results() reads them; the result lists in
// calculateWritesTheResults_data and the announcement order in changedCaptionsAreAnnounced follow
// this same order.
const QStringList kResultLabels = {"Label9", "Label10", "Label11", "Label12", "Label13"};

// Reads each result label's caption through Caption(), which stops the whole run with qFatal if a
// name is missing rather than returning an empty string, so an empty entry here means an empty
// caption.
QStringList Results(const QWidget* window) {
    QStringList texts;
    for (const QString& name : kResultLabels) texts << Caption(window, name);
    return texts;
}

// Reads the eight unit labels plus Label16, which the unit choice also rewrites; the order must
// match kMeterTexts and kFootTexts entry by entry.
QStringList UnitTexts(const QWidget* window) {
    QStringList texts;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "Label7",
                             "Label8", "Label16"}) {
        texts << Caption(window, QString::fromLatin1(name));
    }
    return texts;
}

// Name-change notifications that reach assistive technology, by object name.
QStringList& NameChanges() {
    // A function-local static lets RecordNameChange, a plain function pointer with no captures,
    // reach the list; it outlives each test, so every check clears it just before the step it
    // measures.
    static QStringList changes;
    return changes;
}

// Keeps only NameChanged events that carry a live object and drops every other event type, so the
// list holds object names in the order the program announced them.
void RecordNameChange(QAccessibleEvent* event) {
    if (event->type() == QAccessible::NameChanged && event->object()) {
        NameChanges() << event->object()->objectName();
    }
}

// Expected UnitTexts() with meter chosen, in UnitTexts order; the last entry is Label16's
// reference value.
const QStringList kMeterTexts = {
    "m", "m", "m", "cubic meter", "meter square", "cubic meter", "meter square", "meter square",
    "11"};
// The same captions with foot chosen; Label16's 388.4613 is 11 cubic meters expressed in cubic
// feet, the same value the foot row of calculateWritesTheResults enters as its length.
const QStringList kFootTexts = {"ft",          "ft",          "ft",
                                "cubic foot",  "foot square", "cubic foot",
                                "foot square", "foot square", "388.4613"};

}  // namespace

// Each test slot gets a fresh main window from init() and loses it in cleanup(); messages the
// program would show go to a MessageRecorder instead of a blocking box, except where a test resets
// the recorder.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    // Held here because StartMainWindow turns off WA_DeleteOnClose; StopMainWindow also deletes
    // the employee window the test may have opened.
    std::unique_ptr<Form1> window_;
    // While it lives, the program's message sink appends to its list instead of opening a box.
    std::unique_ptr<test::MessageRecorder> messages_;

    // Finds a text box by object name; a wrong name ends the run through qFatal inside Find.
    ui::TextBox* Box(const char* name) { return Find<ui::TextBox>(window_.get(), name); }

    // A real mouse click on the CALCULATE button, so the work runs through the button's own click
    // handling.
    void Calculate() {
        QTest::mouseClick(Find<QWidget>(window_.get(), "Command1"), Qt::LeftButton);
    }

    // Clears each box and types its text key by key in the order Text1, Text2, Text3 (height,
    // width, length), so the program reacts to every keystroke as it would for a user; the
    // recorder is then emptied so a test's message count covers only what Calculate() shows.
    void Enter(const QString& height, const QString& width, const QString& length) {
        const QString texts[] = {height, width, length};
        const char* names[] = {"Text1", "Text2", "Text3"};
        for (int i = 0; i < 3; ++i) {
            Box(names[i])->clear();
            test::Type(Box(names[i]), texts[i]);
        }
        messages_->TakeAll();  // zero-value warnings while typing are another matter
    }

private slots:

    // The recorder is made before the window so its sink is already in place for anything shown at
    // start-up; waiting for the window to become active makes the focus checks meaningful.
    void init() {
        messages_ = std::make_unique<test::MessageRecorder>();
        window_ = test::StartMainWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    }

    // The window goes first while the recorder's sink can still catch a message shown during
    // teardown; the recorder's destructor then clears the sink.
    void cleanup() {
        test::StopMainWindow(window_);
        messages_.reset();
    }

    // The state at start-up: title, maximized, meter chosen, empty boxes and results, meter
    // captions, focus in Text1, and no message.
    void startsMaximizedWithMeterAndEmptyResults() {
        QCOMPARE(window_->windowTitle(), QString("Tarvene Calculator"));
        QVERIFY(window_->isMaximized());
        // Maximized means filling the screen's available geometry, not the whole screen.
        QCOMPARE(window_->geometry(), window_->screen()->availableGeometry());
        QVERIFY(Find<ui::OptionButton>(window_.get(), "Option1")->isChecked());
        QVERIFY(!Find<ui::OptionButton>(window_.get(), "Option2")->isChecked());
        for (const char* name : {"Text1", "Text2", "Text3"}) QVERIFY(Box(name)->text().isEmpty());
        QCOMPARE(Results(window_.get()), QStringList(5, QString()));
        QCOMPARE(UnitTexts(window_.get()), kMeterTexts);
        QCOMPARE(QApplication::focusWidget(), Box("Text1"));
        QVERIFY(messages_->messages.isEmpty());

        // Keys sent to whatever holds focus, without setting it first, prove that Text1 really
        // owns keyboard focus.
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QCOMPARE(Box("Text1")->text(), QString("7"));
    }

    // showNormal is carried out by the window system asynchronously, so the QTRY_ macros poll
    // until the state and the restored rectangle in pixels appear.
    void restoringGivesTheRestoredPlaceAndSize() {
        window_->showNormal();
        QTRY_VERIFY(!window_->isMaximized());
        QTRY_COMPARE(window_->geometry(), QRect(8, 44, 706, 608));
    }

    // Controls keep fixed places: shrinking the window to 300 x 200 moves neither Label13 nor
    // Command1.
    void resizingMovesNothing() {
        const QRect before = Find<QWidget>(window_.get(), "Label13")->geometry();
        window_->showNormal();
        window_->resize(300, 200);
        QCOMPARE(Find<QWidget>(window_.get(), "Label13")->geometry(), before);
        // Command1's place is given in twips and converted by PxRect at 15 twips a pixel, so its
        // left of 5760 twips is 384 px.
        QCOMPARE(Find<QWidget>(window_.get(), "Command1")->geometry(),
                 test::PxRect(5760, 6240, 2349, 345));
    }

    // One row per control: its place in twips, converted to pixels by PxRect, and the caption it
    // shows, empty for the text boxes and the result labels.
    void controlsStandAtTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("caption");
        struct Row {
            const char* name;
            int left, top, width, height;
            const char* caption;
        };
        // Captions are compared exactly, so spelling and spacing here must match the window's
        // captions character for character.
        const Row rows[] = {
            {"Label17", 390, 285, 1620, 315, "Select Unit"},
            {"Option1", 2074, 300, 1305, 270, "meter"},
            {"Option2", 3435, 300, 1335, 270, "foot"},
            {"Label14_2", 4320, 840, 2175, 345, "TARVENE BASIS"},
            {"Label18_0", 5850, 1320, 855, 255, "Height"},
            {"Label18_1", 7230, 1320, 855, 255, "Width"},
            {"Label18_2", 8640, 1320, 855, 255, "Length"},
            {"Label14_0", 360, 1560, 5295, 900,
             "#Tarvene without space for passageways  and exit of your workplace"},
            {"Text1", 5760, 1560, 975, 390, ""},
            {"Label1", 6780, 1560, 330, 345, "m"},
            {"Text2", 7170, 1560, 975, 390, ""},
            {"Label2", 8190, 1560, 330, 345, "m"},
            {"Text3", 8580, 1560, 975, 390, ""},
            {"Label3", 9600, 1560, 330, 345, "m"},
            {"Label9", 5760, 2115, 2349, 345, ""},
            {"Label4", 8372, 2115, 1575, 345, "cubic meter"},
            {"Label14_1", 360, 2640, 5295, 345, "Area of your worksplace"},
            {"Label10", 5760, 2640, 2349, 345, ""},
            {"Label5", 8372, 2670, 1575, 345, "meter square"},
            {"Label15_2", 360, 3390, 5295, 345, "~Minimum tarvene must provide per employ"},
            {"Label16", 5760, 3390, 2349, 345, "11"},
            {"Label6", 8372, 3390, 1575, 345, "cubic meter"},
            {"Label15_0", 360, 4140, 5295, 345, "*Employee can do job in this workplace"},
            {"Label11", 5760, 4140, 2349, 345, ""},
            {"Label15_1", 8372, 4140, 1575, 345, "Employee"},
            {"Label15_3", 360, 4860, 5295, 345, "*Area require per employ"},
            {"Label12", 5760, 4860, 2349, 345, ""},
            {"Label7", 8372, 4860, 1575, 345, "meter square"},
            {"Label15_4", 360, 5640, 5295, 345, "*Area require for all employ"},
            {"Label13", 5760, 5640, 2349, 345, ""},
            {"Label8", 8372, 5640, 1575, 345, "meter square"},
            {"Command1", 5760, 6240, 2349, 345, "CALCULATE"},
            {"Label14_7", 360, 7080, 4451, 345, "Notation"},
            {"Label14_4", 360, 7440, 4451, 345, "# Known Value"},
            {"Label14_5", 360, 7800, 4451, 345, "* Unknown Value"},
            {"Label14_6", 360, 8160, 4451, 345, "~ Reference- Koruva"},
            {"Label19", 5114, 7080, 4811, 345, "Click here for Employee Basis"},
            {"Label14_10", 5114, 7440, 4811, 345, "Double click here for Help"},
            {"Label14_9", 5114, 7800, 4811, 345, "Double click here for More Information"},
            {"Label14_11", 5114, 8160, 4811, 345, "About Software"},
        };
        // The row tag is the control's name, so a failing row names the control at fault.
        for (const Row& row : rows) {
            QTest::newRow(row.name)
                << QString(row.name) << test::PxRect(row.left, row.top, row.width, row.height)
                << QString(row.caption);
        }
    }

    void controlsStandAtTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto* control = Find<QWidget>(window_.get(), name);
        QCOMPARE(control->geometry(), place);
        QVERIFY(control->isVisible());
        // Only labels and buttons have their caption checked; text boxes fit neither cast, so
        // their empty caption column is never read.
        if (auto* label = qobject_cast<ui::Label*>(control)) QCOMPARE(label->Caption(), caption);
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            QCOMPARE(button->text(), caption);

        // Everything but the three column headings is in the text style.
        const QFont font = control->font();
        // The Label18_ prefix picks out the three column headings Height, Width and Length.
        if (name.startsWith("Label18_")) {
            QVERIFY(font.family() != ui::TextStyle().family());
        } else {
            QCOMPARE(font.family(), QString("Century Gothic"));
            QCOMPARE(font.pointSizeF(), 11.25);
            QCOMPARE(font.weight(), QFont::Bold);
        }
        // Only the two "Double click here" labels are disabled; every other control must be
        // enabled.
        const bool disabled = name == "Label14_9" || name == "Label14_10";
        QCOMPARE(control->isEnabled(), !disabled);
    }

    // QFontInfo reports the font actually matched rather than the one asked for; where Century
    // Gothic is not installed, the substitutes installed by TARVENE_WINDOW_TEST_MAIN should lead
    // to a URW Gothic family, and the failure message prints the family found.
    void textStyleResolvesToAMetricStandIn() {
        const QFontInfo info(Find<QWidget>(window_.get(), "Label14_2")->font());
        QVERIFY2(info.family().startsWith("URW Gothic") || info.family() == "Century Gothic",
                 qPrintable(info.family()));
        QVERIFY(info.bold());
    }

    void backgroundPictureShowsBetweenControls() {
        const QImage shot = window_->grab().toImage();
        // The picture is dark at its top-left corner; the window's own
        // background colour (light) would show without it.
        const QColor corner = shot.pixelColor(2, 2);
        // QColor lightness runs from 0 to 255, so below 80 counts as dark; on failure the message
        // gives the colour's name.
        QVERIFY2(corner.lightness() < 80, qPrintable(corner.name()));
        // Labels are opaque: the inside of a framed label is its background.
        const QRect label = Find<QWidget>(window_.get(), "Label17")->geometry();
        // A point 3 px in from the left and 2 px above the bottom lies inside the frame, where the
        // label's own Base colour must show instead of the picture.
        QCOMPARE(shot.pixelColor(label.left() + 3, label.bottom() - 2),
                 window_->palette().color(QPalette::Base));
    }

    // tabFrom focuses a control, presses Tab and returns where focus went; of the two option
    // buttons only the checked one takes part in the tab chain, so clicking Option2 makes Text3
    // lead to Option2 instead of Option1.
    void tabVisitsTheBoxesTheSelectedOptionAndTheButton() {
        auto tabFrom = [this](const char* name) {
            Find<QWidget>(window_.get(), name)->setFocus();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget()->objectName();
        };
        QCOMPARE(tabFrom("Text1"), QString("Text2"));
        QCOMPARE(tabFrom("Text2"), QString("Text3"));
        QCOMPARE(tabFrom("Text3"), QString("Option1"));
        QCOMPARE(tabFrom("Option1"), QString("Command1"));

        QTest::mouseClick(Find<QWidget>(window_.get(), "Option2"), Qt::LeftButton);
        QCOMPARE(tabFrom("Text3"), QString("Option2"));
        QCOMPARE(tabFrom("Option2"), QString("Command1"));
    }

    // Each row chooses the unit, gives the three inputs, and lists the five results in
    // kResultLabels order (volume, floor area, employees, area per employee, area for all) plus
    // how many messages are shown.
    void calculateWritesTheResults_data() {
        QTest::addColumn<bool>("foot");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<int>("faults");
        using L = QStringList;
        // 11 x 2 x 3 = 66, floor 2 x 3 = 6, 66 / 11 = 6 employees, 6 / 6 = 1 per employee, 1 x 6 =
        // 6 for all.
        QTest::newRow("meter 11 2 3")
            << false << L{"11", "2", "3"} << L{"66", "6", "6", "1", "6"} << 0;
        // 3 x 4 x 5 = 60, floor 20, 60 / 11 = 5.45454545454545 employees, 20 / 5.4545 =
        // 3.66666666666667 per employee, times 5.4545 gives 20 again.
        QTest::newRow("meter 3 4 5")
            << false << L{"3", "4", "5"}
            << L{"60", "20", "5.45454545454545", "3.66666666666667", "20"} << 0;
        // In feet the divisor is 388.4613, so a volume of exactly 388.4613 gives one employee.
        QTest::newRow("foot 1 1 388.4613")
            << true << L{"1", "1", "388.4613"}
            << L{"388.4613", "388.4613", "1", "388.4613", "388.4613"} << 0;
        // A negative height gives -66 and -6 employees; 6 / -6 = -1 and -1 x -6 = 6, so signs pass
        // through unchecked.
        QTest::newRow("negative height")
            << false << L{"-11", "2", "3"} << L{"-66", "6", "-6", "-1", "6"} << 0;
        // A word counts as 0, so volume and floor area are 0.
        QTest::newRow("word width")
            << false << L{"11", "wide", "5"} << L{"0", "0", "0", "1", "0"} << 0;
        // An empty height counts as 0: the volume 0 and the floor area 4 x 5 = 20 are written,
        // then one message, and the employee labels stay as they were, empty on a fresh window.
        QTest::newRow("empty height keeps the employee results")
            << false << L{"", "4", "5"} << L{"0", "20", "", "", ""} << 1;
        // 1e-307 x 1 x 1 is written back as 1E-307 and the floor area as 1; then one message, and
        // the employee labels stay empty.
        QTest::newRow("tiny height overflows in feet only")
            << false << L{"1e-307", "1", "1"} << L{"1E-307", "1", "", "", ""} << 1;
        // 1e103 cubed is 1e309, past the largest double (about 1.8e308), so nothing is written and
        // one message is shown.
        QTest::newRow("volume overflows")
            << false << L{"1e103", "1e103", "1e103"} << L{"", "", "", "", ""} << 1;
        // The volume 1e-20 x 1e160 x 1e160 = 1e300 still fits and is written; the floor area 1e160
        // x 1e160 = 1e320 does not, so the writing stops there.
        QTest::newRow("floor area overflows")
            << false << L{"1e-20", "1e160", "1e160"} << L{"1E+300", "", "", "", ""} << 1;
    }

    void calculateWritesTheResults() {
        QFETCH(bool, foot);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(int, faults);
        // The unit is chosen before typing, as a user would choose it.
        if (foot) QTest::mouseClick(Find<QWidget>(window_.get(), "Option2"), Qt::LeftButton);
        Enter(inputs[0], inputs[1], inputs[2]);
        Calculate();
        QCOMPARE(Results(window_.get()), results);
        QCOMPARE(messages_->messages.size(), faults);
        // The boxes keep their text.
        QCOMPARE(Box("Text1")->text(), inputs[0]);
    }

    // A sink installed in place of the recorder's takes a snapshot of the results at the moment
    // the message is shown, which tells whether the writes happen before or after it.
    void faultComesAfterTheWritesAndOtherLabelsKeepTheirText() {
        Enter("11", "2", "3");
        Calculate();
        QCOMPARE(Results(window_.get()), (QStringList{"66", "6", "6", "1", "6"}));

        // Height 0 gives volume 0 and floor area 20; the message about the height follows, and
        // Label11 to Label13 keep 6, 1 and 6 from the run before.
        Enter("0", "4", "5");
        QStringList seenAtMessage;
        // This replaces the recorder's sink, so it appends to the recorder's list itself to keep
        // the message count working.
        ui::SetMessageSink([&](const QString& text) {
            seenAtMessage = Results(window_.get());
            messages_->messages << text;
        });
        Calculate();
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY2(messages_->messages[0].contains("height"), qPrintable(messages_->messages[0]));
        QCOMPARE(seenAtMessage, (QStringList{"0", "20", "6", "1", "6"}));
        QCOMPARE(Results(window_.get()), seenAtMessage);

        // The program goes on: the next calculation works as before.
        Enter("11", "2", "3");
        // One more calculation after the message gives the normal result, so the message leaves
        // the window usable.
        Calculate();
        QCOMPARE(Results(window_.get())[0], QString("66"));
    }

    // Choosing a unit rewrites only the unit captions and Label16; the results and the boxes stay
    // until CALCULATE is pressed again.
    void unitChangeRewritesCaptionsOnly() {
        Enter("3", "4", "5");
        Calculate();
        const QStringList meterResults = Results(window_.get());

        QTest::mouseClick(Find<QWidget>(window_.get(), "Option2"), Qt::LeftButton);
        QCOMPARE(UnitTexts(window_.get()), kFootTexts);
        QCOMPARE(Results(window_.get()), meterResults);
        QCOMPARE(Box("Text1")->text(), QString("3"));
        QCOMPARE(Caption(window_.get(), "Label15_1"), QString("Employee"));

        Calculate();
        // With foot chosen the volume of 60 is divided by 388.4613, giving about 0.154455540358847
        // employees.
        QCOMPARE(Caption(window_.get(), "Label11"), QString("0.154455540358847"));

        // Clicking the already checked Option2 leaves the foot captions as they are; going back to
        // Option1 restores the meter captions.
        QTest::mouseClick(Find<QWidget>(window_.get(), "Option2"), Qt::LeftButton);
        QCOMPARE(UnitTexts(window_.get()), kFootTexts);
        QTest::mouseClick(Find<QWidget>(window_.get(), "Option1"), Qt::LeftButton);
        QCOMPARE(UnitTexts(window_.get()), kMeterTexts);
        QVERIFY(messages_->messages.isEmpty());
    }

    // With the recorder gone, the program opens a real QMessageBox; the zero-delay timer fires
    // inside the box's modal event loop, records what it shows and clicks OK, which lets the click
    // on Label14_11 return.
    void aboutBoxIsModalWithCaptionOkAndNoIcon() {
        messages_.reset();  // the real message box this time
        struct Seen {
            QString title, text;
            QMessageBox::Icon icon = QMessageBox::Information;
            int buttons = 0;
            Qt::WindowModality modality = Qt::NonModal;
        } seen;
        QTimer::singleShot(0, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without an active modal box, seen keeps its defaults, which all differ from the
            // expected values, so the checks below fail.
            if (!box) return;
            seen = {box->windowTitle(), box->text(), box->icon(),
                    static_cast<int>(box->buttons().size()), box->windowModality()};
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        QTest::mouseClick(Find<QWidget>(window_.get(), "Label14_11"), Qt::LeftButton);
        QCOMPARE(seen.title, QString("Tarvene"));
        QCOMPARE(seen.icon, QMessageBox::NoIcon);
        QCOMPARE(seen.buttons, 1);
        QCOMPARE(seen.modality, Qt::ApplicationModal);
        // Shown with plain line breaks: four lines.
        QCOMPARE(seen.text.split('\n').size(), 4);
        QVERIFY(seen.text.split('\n')[2].startsWith("Mail: "));
        // Nothing modal is left open after OK.
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Clicking Label19 opens the employee window, so its labels are checked along with the main
    // window's: each must be non-focusable StaticText named by its current caption.
    void everyLabelIsStaticTextNamedByItsCaption() {
        QTest::mouseClick(Find<QWidget>(window_.get(), "Label19"), Qt::LeftButton);
        Form2* employee = window_->EmployeeWindow();
        QVERIFY(employee);
        const QList<ui::Label*> mainLabels = window_->findChildren<ui::Label*>();
        const QList<ui::Label*> employeeLabels = employee->findChildren<ui::Label*>();
        // These counts catch a label added or lost in either window.
        QCOMPARE(mainLabels.size(), 35);
        QCOMPARE(employeeLabels.size(), 18);
        for (ui::Label* label : mainLabels + employeeLabels) {
            // Prefixed with the window's object name so the disabled pair is matched in Form1 only
            // and a failure names its window.
            const QString where = label->window()->objectName() + "." + label->objectName();
            QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(label);
            QVERIFY2(seen && seen->isValid(), qPrintable(where));
            QVERIFY2(seen->role() == QAccessible::StaticText, qPrintable(where));
            QVERIFY2(seen->text(QAccessible::Name) == label->Caption(), qPrintable(where));
            const bool disabled = where == "Form1.Label14_9" || where == "Form1.Label14_10";
            QVERIFY2(seen->state().disabled == disabled, qPrintable(where));
            QVERIFY2(!seen->state().focusable, qPrintable(where));
        }
        // Captions written while the program runs are what is read.
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(window_.get(), "Label4"))
                     ->text(QAccessible::Name),
                 QString("cubic meter"));
        // Label24 in the employee window is also read by its caption, "11".
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(employee, "Label24"))
                     ->text(QAccessible::Name),
                 QString("11"));
    }

    // The role goes in as a plain int; the text boxes and the windows have no caption of their
    // own, so the expected names come from their captions and titles.
    void otherControlsAreSeenAsBefore_data() {
        QTest::addColumn<bool>("employeeWindow");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("accessibleName");
        const auto edit = int(QAccessible::EditableText);
        const auto radio = int(QAccessible::RadioButton);
        const auto button = int(QAccessible::Button);
        // Each box is named by the caption that stands for it.
        QTest::newRow("Text1") << false << "Text1" << edit << "Height";
        QTest::newRow("Text2") << false << "Text2" << edit << "Width";
        QTest::newRow("Text3") << false << "Text3" << edit << "Length";
        QTest::newRow("Text4") << true << "Text4" << edit << "#Extent of Employee ";
        QTest::newRow("Text5") << true << "Text5" << edit << "#Press the height of your workplace";
        QTest::newRow("Option1") << false << "Option1" << radio << "meter";
        QTest::newRow("Option2") << true << "Option2" << radio << "foot";
        QTest::newRow("Command1") << false << "Command1" << button << "CALCULATE";
        QTest::newRow("Command2") << true << "Command2" << button << "CALCULATE";
        QTest::newRow("OLE2") << false << "OLE2" << int(QAccessible::Client) << "Help";
        QTest::newRow("OLE1") << false << "OLE1" << int(QAccessible::Client) << "More Information";
        QTest::newRow("Form1") << false << "Form1" << int(QAccessible::Client)
                               << "Tarvene Calculator";
        QTest::newRow("Form2") << true << "Form2" << int(QAccessible::Client) << "Employ Basis";
    }

    void otherControlsAreSeenAsBefore() {
        QFETCH(bool, employeeWindow);
        QFETCH(QString, name);
        QFETCH(int, role);
        QFETCH(QString, accessibleName);
        // The employee window is opened in every row, so it exists even for rows that look at the
        // main window.
        QTest::mouseClick(Find<QWidget>(window_.get(), "Label19"), Qt::LeftButton);
        QWidget* window = employeeWindow ? static_cast<QWidget*>(window_->EmployeeWindow())
                                         : static_cast<QWidget*>(window_.get());
        // findChild searches only children, so a name equal to the window's own object name
        // selects the window itself.
        QWidget* control = window->objectName() == name ? window : Find<QWidget>(window, name);
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(control);
        QVERIFY(seen);
        QCOMPARE(int(seen->role()), role);
        QCOMPARE(seen->text(QAccessible::Name), accessibleName);
    }

    // The test switches accessibility on in the platform layer so that name-change notifications
    // reach the installed handler.
    void changedCaptionsAreAnnounced() {
        QTest::mouseClick(Find<QWidget>(window_.get(), "Label19"), Qt::LeftButton);
        Form2* employee = window_->EmployeeWindow();
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        const QAccessible::UpdateHandler previous =
            QAccessible::installUpdateHandler(RecordNameChange);
        platform->setActive(true);
        // Switches accessibility off and puts the previous handler back on every way out of the
        // test, a failed check included.
        const auto restore = qScopeGuard([&] {
            platform->setActive(false);
            QAccessible::installUpdateHandler(previous);
        });

        // Typing comes before clearing, so announcements caused by keystrokes are not counted.
        Enter("3", "4", "5");
        NameChanges().clear();
        Calculate();
        // A calculation announces exactly the five result labels, in kResultLabels order.
        QCOMPARE(NameChanges(), kResultLabels);

        NameChanges().clear();
        // Choosing foot announces the nine captions that UnitTexts reads, in the same order.
        QTest::mouseClick(Find<QWidget>(window_.get(), "Option2"), Qt::LeftButton);
        QCOMPARE(NameChanges(), (QStringList{"Label1", "Label2", "Label3", "Label4", "Label5",
                                             "Label6", "Label7", "Label8", "Label16"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(window_.get(), "Label16"))
                     ->text(QAccessible::Name),
                 QString("388.4613"));

        // Filling both employee boxes and pressing Command2 announces the employee window's three
        // result labels.
        test::Type(Find<QWidget>(employee, "Text4"), "10");
        test::Type(Find<QWidget>(employee, "Text5"), "2");
        NameChanges().clear();
        QTest::mouseClick(Find<QWidget>(employee, "Command2"), Qt::LeftButton);
        QCOMPARE(NameChanges(), (QStringList{"Label25", "Label26", "Label27"}));
        QCOMPARE(QAccessible::queryAccessibleInterface(Find<QWidget>(employee, "Label25"))
                     ->text(QAccessible::Name),
                 QString("110"));

        // The same result again changes nothing and announces nothing.
        NameChanges().clear();
        QTest::mouseClick(Find<QWidget>(employee, "Command2"), Qt::LeftButton);
        // An unchanged result gives no new announcement.
        QVERIFY(NameChanges().isEmpty());
    }

    // One click on each listed Label14_ label must show the About message exactly once; TakeAll
    // after each click proves one message per click.
    void enabledLabelsShowTheAboutMessage() {
        const QString about = QString::fromStdString(AboutMessage());
        for (int element : {0, 1, 2, 4, 5, 6, 7, 8, 11}) {
            QTest::mouseClick(Find<QWidget>(window_.get(), QString("Label14_%1").arg(element)),
                              Qt::LeftButton);
            QCOMPARE(messages_->TakeAll(), QStringList{about});
        }
        // Disabled widgets get no mouse clicks, and the other labels listed here must not show the
        // message either.
        for (const char* name :
             {"Label14_9", "Label14_10", "Label15_0", "Label17", "Label9", "Label18_0"}) {
            QTest::mouseClick(Find<QWidget>(window_.get(), name), Qt::LeftButton);
        }
        QVERIFY(messages_->messages.isEmpty());
    }
};

// Installs the program's font substitutes before the test object is made, which the font checks
// rely on.
TARVENE_WINDOW_TEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
