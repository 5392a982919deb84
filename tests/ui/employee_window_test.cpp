// The employee-basis window: opening it from the main window's link, its
// layout, keyboard, unit choice, "CALCULATE" and About label.
#include <QScreen>
#include <memory>

#include "common/about_message.h"
#include "employee_window/form2.h"
#include "main_window/form1.h"
#include "ui_test_support.h"

using namespace tarvene;
using test::Caption;
using test::Find;

namespace {

// Reads the three result labels in the order the layout gives them: tarvene required for all
// employees, area per employee, then area for all employees.
QStringList Results(const QWidget* window) {
    return {Caption(window, "Label25"), Caption(window, "Label26"), Caption(window, "Label27")};
}

// Collects the captions of Label19 through Label24, which are five unit labels plus Label24's
// per-employee minimum, so one comparison checks both the unit words and the value the results are
// built from.
QStringList UnitTexts(const QWidget* window) {
    QStringList texts;
    for (int n = 19; n <= 24; ++n) texts << Caption(window, QString("Label%1").arg(n));
    return texts;
}

// Expected UnitTexts in meter mode. The trailing "11" is the factor behind the meter results: 10
// employees need 10 × 11 = 110.
const QStringList kMeterTexts = {"cubic meter",  "cubic meter",  "meter",
                                 "meter square", "meter square", "11"};
// Expected UnitTexts in foot mode. With one employee and height 1, all three results equal this
// minimum, 388.4613.
const QStringList kFootTexts = {"cubic foot",  "cubic foot",  "foot",
                                "foot square", "foot square", "388.4613"};

}  // namespace

class EmployeeWindowTest : public QObject {
    Q_OBJECT

private:
    // Rebuilt in init and stopped in cleanup, so no window or unit choice carries from one test to
    // the next.
    std::unique_ptr<Form1> main_;
    // Records the messages the UI shows. It is created before the main window starts and released
    // only after it stops.
    std::unique_ptr<test::MessageRecorder> messages_;

    // Clicks the main window's own Label19 link, not the employee window's Label19 of the same
    // name. It returns whatever window the main window now holds, which may be null. The
    // activation wait's result is cast away, so an inactive window fails only the later checks.
    Form2* OpenFromLink() {
        QTest::mouseClick(Find<QWidget>(main_.get(), "Label19"), Qt::LeftButton);
        Form2* window = main_->EmployeeWindow();
        if (window) (void)QTest::qWaitForWindowActive(window);
        return window;
    }

    static void Calculate(Form2* window) {
        QTest::mouseClick(Find<QWidget>(window, "Command2"), Qt::LeftButton);
    }

    // Clears and types with real keystrokes, so the per-edit zero warnings fire, such as the one a
    // leading "-" raises. TakeAll then drops them, so later checks see only what CALCULATE
    // reports.
    void Enter(Form2* window, const QString& employees, const QString& height) {
        auto* text4 = Find<ui::TextBox>(window, "Text4");
        auto* text5 = Find<ui::TextBox>(window, "Text5");
        text4->clear();
        text5->clear();
        test::Type(text4, employees);
        test::Type(text5, height);
        messages_->TakeAll();
    }

    // The QPointer turns null only once the window is destroyed, so the wait proves that closing
    // deletes it. The following null check on EmployeeWindow depends on that.
    static void CloseAndWait(QWidget* window) {
        QPointer<QWidget> watched(window);
        window->close();
        QTRY_VERIFY(watched.isNull());
    }

private slots:

    // Each test starts from a freshly shown main window with an empty message record.
    void init() {
        messages_ = std::make_unique<test::MessageRecorder>();
        main_ = test::StartMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    // The main window is stopped before the recorder goes, so messages raised while it shuts down
    // still have a recorder to land in.
    void cleanup() {
        test::StopMainWindow(main_);
        messages_.reset();
    }

    void linkOpensTheWindowCentredAtMeter() {
        QVERIFY(!main_->EmployeeWindow());
        Form2* window = OpenFromLink();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QString("Employ Basis"));
        QCOMPARE(window->size(), QSize(661, 454));
        QCOMPARE(window->windowState(), Qt::WindowNoState);
        // Centring may be applied after the window is shown, so the comparison is retried until
        // the frame's centre meets the screen's available centre.
        QTRY_COMPARE(window->frameGeometry().center(),
                     window->screen()->availableGeometry().center());
        QVERIFY(Find<ui::OptionButton>(window, "Option1")->isChecked());
        QVERIFY(Find<ui::TextBox>(window, "Text4")->text().isEmpty());
        QVERIFY(Find<ui::TextBox>(window, "Text5")->text().isEmpty());
        QCOMPARE(Results(window), QStringList(3, QString()));
        QCOMPARE(UnitTexts(window), kMeterTexts);
        // Focus starts on CALCULATE, not on a text box; the tab cycle below begins from there.
        QCOMPARE(QApplication::focusWidget(), Find<QWidget>(window, "Command2"));
        QVERIFY(messages_->messages.isEmpty());
        // Modeless and not owned: the main window stays usable beside it.
        QVERIFY(!window->parentWidget());
        QVERIFY(main_->isEnabled());
    }

    void windowOffersNoMaximizing() {
        Form2* window = OpenFromLink();
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::CustomizeWindowHint);
        // Shrinking the window to 200×150 must leave Label27 where it was, which shows the
        // controls keep fixed geometry rather than reflowing.
        const QRect before = Find<QWidget>(window, "Label27")->geometry();
        window->resize(200, 150);
        QCOMPARE(Find<QWidget>(window, "Label27")->geometry(), before);
    }

    void controlsStandAtTheirPlaces() {
        Form2* window = OpenFromLink();
        struct Row {
            const char* name;
            int left, top, width, height;
            const char* caption;
        };
        // Columns are left, top, width and height in the units test::PxRect converts to widget
        // pixels, followed by the caption expected for labels and buttons.
        const Row rows[] = {
            {"Label17", 270, 225, 1620, 315, "Select Unit"},
            {"Option1", 1950, 240, 1305, 270, "meter"},
            {"Option2", 3315, 240, 1335, 270, "foot"},
            {"Label14_3", 3360, 825, 2175, 345, "EMPLOYEE BASIS"},
            {"Label15_5", 240, 1545, 5295, 345, "#Extent of Employee "},
            {"Text4", 5640, 1545, 2200, 390, ""},
            {"Label15_11", 8000, 1545, 1575, 345, "Employee"},
            {"Label15_6", 240, 2295, 5295, 345, "~Minimum tarvene must provide per employ"},
            {"Label24", 5640, 2295, 2200, 345, "11"},
            {"Label19", 8000, 2295, 1575, 345, "cubic meter"},
            {"Label15_7", 240, 3045, 5295, 345, "Tarvene require for these employ"},
            {"Label25", 5640, 3045, 2200, 345, ""},
            {"Label20", 8000, 3045, 1575, 345, "cubic meter"},
            {"Label15_8", 240, 3795, 5295, 345, "#Press the height of your workplace"},
            {"Text5", 5640, 3795, 2200, 390, ""},
            {"Label21", 8000, 3795, 1575, 345, "meter"},
            {"Label15_9", 240, 4545, 5295, 345, "*Area require per employ"},
            {"Label26", 5640, 4545, 2200, 345, ""},
            {"Label22", 8000, 4545, 1575, 345, "meter square"},
            {"Label15_10", 240, 5295, 5295, 345, "*Area require for all employ"},
            {"Label27", 5640, 5295, 2200, 345, ""},
            {"Label23", 8000, 5295, 1575, 345, "meter square"},
            {"Command2", 5640, 6000, 1575, 345, "CALCULATE"},
        };
        for (const Row& row : rows) {
            auto* control = Find<QWidget>(window, row.name);
            QCOMPARE(control->geometry(), test::PxRect(row.left, row.top, row.width, row.height));
            QCOMPARE(control->font().family(), QString("Century Gothic"));
            // The caption column is compared only when the control is a ui::Label or a button.
            // Other controls are checked for geometry and font alone.
            if (auto* label = qobject_cast<ui::Label*>(control))
                QCOMPARE(label->Caption(), QString(row.caption));
            if (auto* button = qobject_cast<QAbstractButton*>(control))
                QCOMPARE(button->text(), QString(row.caption));
        }
    }

    // A second click while the window exists must reuse it. It keeps the foot unit, the typed
    // count, the results and the moved position, and it is brought back from minimized.
    void secondClickWhileOpenChangesNothing() {
        Form2* window = OpenFromLink();
        QTest::mouseClick(Find<QWidget>(window, "Option2"), Qt::LeftButton);
        Enter(window, "10", "2");
        Calculate(window);
        const QStringList results = Results(window);
        // The window is moved off centre first, so restoring it in place can be told apart from
        // re-centring it.
        window->move(window->pos() + QPoint(40, 30));
        const QPoint place = window->pos();
        window->showMinimized();

        QCOMPARE(OpenFromLink(), window);
        QVERIFY(Find<ui::OptionButton>(window, "Option2")->isChecked());
        QCOMPARE(UnitTexts(window), kFootTexts);
        QCOMPARE(Find<ui::TextBox>(window, "Text4")->text(), QString("10"));
        QCOMPARE(Results(window), results);
        QVERIFY(!window->isMinimized());
        QTRY_COMPARE(window->pos(), place);
        // Exactly one top-level Form2 must exist, so the second click created no hidden duplicate.
        const QWidgetList windows = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(windows.begin(), windows.end(),
                               [](QWidget* w) { return qobject_cast<Form2*>(w) != nullptr; }),
                 1);
    }

    // After a close, the next click builds a new window with default state: meter unit, empty
    // boxes and results, centred.
    void closedWindowOpensAfresh() {
        Form2* window = OpenFromLink();
        QTest::mouseClick(Find<QWidget>(window, "Option2"), Qt::LeftButton);
        Enter(window, "10", "2");
        Calculate(window);
        // The cache key identifies the icon's image data. It must differ from the main window's
        // icon and stay the same for the window opened next.
        const qint64 icon = window->windowIcon().cacheKey();
        QVERIFY(icon != main_->windowIcon().cacheKey());
        CloseAndWait(window);
        // The main window must drop its reference once the employee window is destroyed; otherwise
        // the next click would return a dead window.
        QVERIFY(!main_->EmployeeWindow());

        Form2* again = OpenFromLink();
        QVERIFY(again);
        // The icon is made once for the run: a fresh window keeps no new images.
        QCOMPARE(again->windowIcon().cacheKey(), icon);
        QVERIFY(Find<ui::OptionButton>(again, "Option1")->isChecked());
        QCOMPARE(UnitTexts(again), kMeterTexts);
        QVERIFY(Find<ui::TextBox>(again, "Text4")->text().isEmpty());
        QCOMPARE(Results(again), QStringList(3, QString()));
        QTRY_COMPARE(again->frameGeometry().center(),
                     again->screen()->availableGeometry().center());
    }

    // The main window's Option2 must not make a new employee window open in feet. Switching the
    // employee window to foot must not touch the main window either.
    void unitChoicesOfTheTwoWindowsAreIndependent() {
        QTest::mouseClick(Find<QWidget>(main_.get(), "Option2"), Qt::LeftButton);
        Form2* window = OpenFromLink();
        QCOMPARE(UnitTexts(window), kMeterTexts);

        QTest::mouseClick(Find<QWidget>(main_.get(), "Option1"), Qt::LeftButton);
        QTest::mouseClick(Find<QWidget>(window, "Option2"), Qt::LeftButton);
        QCOMPARE(UnitTexts(window), kFootTexts);
        // After the main window returns to meter, its Label16 reads "11" again and Option1 stays
        // checked, despite the employee window's foot choice.
        QCOMPARE(Caption(main_.get(), "Label16"), QString("11"));
        QVERIFY(Find<ui::OptionButton>(main_.get(), "Option1")->isChecked());
    }

    // Closing the main window leaves the employee window shown and working: 10 × 11 = 110, 11 / 2
    // = 5.5, and 10 × 5.5 = 55.
    void closingTheMainWindowLeavesItWorking() {
        Form2* window = OpenFromLink();
        main_->close();
        QVERIFY(window->isVisible());
        Enter(window, "10", "2");
        Calculate(window);
        QCOMPARE(Results(window), (QStringList{"110", "5.5", "55"}));
    }

    void tabOrderAndKeys() {
        Form2* window = OpenFromLink();
        QStringList visited;
        // Starting from CALCULATE, five Tabs visit Text5, Text4, Option1, CALCULATE and wrap back
        // to Text5.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, (QStringList{"Text5", "Text4", "Option1", "Command2", "Text5"}));
        QTest::mouseClick(Find<QWidget>(window, "Option2"), Qt::LeftButton);
        Find<QWidget>(window, "Text4")->setFocus();
        // Only the checked option is in the tab chain: once Option2 is chosen, Tab from Text4
        // lands on Option2 instead of Option1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString("Option2"));

        // Enter in a box and Esc press nothing.
        Enter(window, "10", "2");
        QTest::keyClick(Find<QWidget>(window, "Text4"), Qt::Key_Return);
        QTest::keyClick(Find<QWidget>(window, "Text5"), Qt::Key_Enter);
        QTest::keyClick(Find<QWidget>(window, "Text5"), Qt::Key_Escape);
        // Return, Enter and Escape leave the results empty and the window open, so no key acts as
        // a default or cancel button.
        QCOMPARE(Results(window), QStringList(3, QString()));
        QVERIFY(window->isVisible());

        // The focused button is pressed from the keyboard.
        Find<QWidget>(window, "Command2")->setFocus();
        QTest::keyClick(Find<QWidget>(window, "Command2"), Qt::Key_Space);
        // Foot mode is still chosen, so Space on CALCULATE gives 10 × 388.4613 = 3884.613.
        QCOMPARE(Results(window)[0], QString("3884.613"));
    }

    // Each row holds the unit, the typed count and height, and the three expected results. Per
    // employee is minimum / height and the total is count × minimum.
    void calculateWritesTheResults_data() {
        QTest::addColumn<bool>("foot");
        QTest::addColumn<QString>("employees");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QStringList>("results");
        using L = QStringList;
        QTest::newRow("meter 10 2") << false << "10"
                                    << "2" << L{"110", "5.5", "55"};
        QTest::newRow("foot 1 1") << true << "1"
                                  << "1" << L{"388.4613", "388.4613", "388.4613"};
        // With a fractional count, 1.5 × 11 = 16.5, 11 / 2 = 5.5, and 1.5 × 5.5 = 8.25.
        QTest::newRow("fraction") << false << "1.5"
                                  << "2" << L{"16.5", "5.5", "8.25"};
        // A negative height is not rejected: 11 / -2 = -5.5 and 3 × -5.5 = -16.5.
        QTest::newRow("negative height") << false << "3"
                                         << "-2" << L{"33", "-5.5", "-16.5"};
        // A non-numeric count acts as 0, so both totals are 0, while the area per employee still
        // uses the height: 11 / 5 = 2.2.
        QTest::newRow("word count") << false << "abc"
                                    << "5" << L{"0", "2.2", "0"};
    }

    void calculateWritesTheResults() {
        QFETCH(bool, foot);
        QFETCH(QString, employees);
        QFETCH(QString, height);
        QFETCH(QStringList, results);
        Form2* window = OpenFromLink();
        if (foot) QTest::mouseClick(Find<QWidget>(window, "Option2"), Qt::LeftButton);
        Enter(window, employees, height);
        Calculate(window);
        QCOMPARE(Results(window), results);
        // None of these inputs, including the negative height and the word count, makes CALCULATE
        // show a message.
        QVERIFY(messages_->messages.isEmpty());
    }

    void emptyHeightKeepsTheAreasAndSaysWhy() {
        Form2* window = OpenFromLink();
        Enter(window, "10", "2");
        Calculate(window);
        Enter(window, "4", "");
        QStringList seenAtMessage;
        // The sink is swapped to take a snapshot of the results when the message appears.
        // Comparing the snapshot afterwards proves the results were written before the message.
        ui::SetMessageSink([&](const QString& text) {
            seenAtMessage = Results(window);
            messages_->messages << text;
        });
        Calculate(window);
        // The volume follows the new count (4 × 11 = 44), while both areas keep the values from
        // the earlier 10 and 2.
        QCOMPARE(Results(window), (QStringList{"44", "5.5", "55"}));
        QCOMPARE(seenAtMessage, Results(window));
        QCOMPARE(messages_->messages.size(), 1);
        QVERIFY(messages_->messages[0].contains("height"));
    }

    void aboutComesFromTheHeadingOnly() {
        Form2* window = OpenFromLink();
        // Clicking the heading shows exactly one message, the About text.
        QTest::mouseClick(Find<QWidget>(window, "Label14_3"), Qt::LeftButton);
        QCOMPARE(messages_->TakeAll(), QStringList{QString::fromStdString(AboutMessage())});
        // Every other label is clicked too, and none of them may show anything.
        for (ui::Label* label : window->findChildren<ui::Label*>()) {
            if (label->objectName() != "Label14_3") QTest::mouseClick(label, Qt::LeftButton);
        }
        QVERIFY(messages_->messages.isEmpty());
    }
};

TARVENE_WINDOW_TEST_MAIN(EmployeeWindowTest)
#include "employee_window_test.moc"
