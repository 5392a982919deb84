// Zero-value warnings of the five input boxes, driven by real key presses,
// pastes and deletions of selections.
#include <QClipboard>
#include <memory>

#include "employee_window/form2.h"
#include "main_window/form1.h"
#include "ui_test_support.h"

using namespace tarvene;
using test::Find;

namespace {

// Each box has its own warning text, and the texts are compared whole, so a box showing another
// box's text fails the test.
const QString kHeight =
    "Type actual height of your workplace in number. Zero or any symbol/word can not be actual "
    "height.";
const QString kWidth =
    "Type actual width of your workplace in number. Zero or any symbol/word can not be actual "
    "width.";
const QString kLength =
    "Type actual length of your workplace in number. Zero or any symbol/word can not be actual "
    "length.";
const QString kEmployees =
    "Type actual number of employ for whom you want to make a workplace. Zero or any symbol/word "
    "can not be actual number of employee.";
const QString kEmployeeHeight =
    "Type actual height of your workplace which you want to make. Zero or any symbol/word can not "
    "be actual height.";

// Plays a script of edits on a box. Steps: "t:<chars>" types each character,
// "bs" presses Backspace, "all" selects the whole text, "del" presses Delete,
// "p:<text>" pastes text from the clipboard, "tab" presses Tab.
void Play(ui::TextBox* box, const QStringList& steps) {
    // Focus is set first so every key and paste below goes to this box.
    box->setFocus();
    for (const QString& step : steps) {
        if (step.startsWith("t:")) {
            QTest::keyClicks(box, step.mid(2));
        } else if (step == "bs") {
            QTest::keyClick(box, Qt::Key_Backspace);
        } else if (step == "all") {
            // Ctrl+A selects the whole text, so the following Delete or paste replaces all of it
            // in a single edit.
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        } else if (step == "del") {
            QTest::keyClick(box, Qt::Key_Delete);
        } else if (step.startsWith("p:")) {
            // The text goes onto the system clipboard and Ctrl+V pastes it, so the box sees a real
            // paste edit.
            QGuiApplication::clipboard()->setText(step.mid(2));
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        } else if (step == "tab") {
            QTest::keyClick(box, Qt::Key_Tab);
        } else {
            // An unrecognised step aborts the run, so a mistyped data row cannot pass by doing
            // nothing.
            qFatal("unknown step %s", qPrintable(step));
        }
    }
}

}  // namespace

class InputWarningsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Form1> main_;
    std::unique_ptr<test::MessageRecorder> messages_;

    Form2* OpenEmployeeWindow() {
        QTest::mouseClick(Find<QWidget>(main_.get(), "Label19"), Qt::LeftButton);
        return main_->EmployeeWindow();
    }

private slots:
    void init() {
        messages_ = std::make_unique<test::MessageRecorder>();
        main_ = test::StartMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(main_.get()));
    }

    void cleanup() {
        test::StopMainWindow(main_);
        messages_.reset();
    }

    // Warnings counts one message for each edit that leaves the text reading as zero. For example,
    // "0.05" typed key by key passes through "0", "0." and "0.0" before "0.05", which gives 3.
    void editsWarnWhenTheBoxReadsAsZero_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("finalText");
        QTest::addColumn<int>("warnings");
        using S = QStringList;
        QTest::newRow("12") << "Text1" << S{"t:12"} << "12" << 0;
        QTest::newRow("0.05") << "Text1" << S{"t:0.05"} << "0.05" << 3;
        // The lone "-" reads as zero, but "-5" does not, giving 1. For "-0", both "-" and "-0"
        // count, giving 2.
        QTest::newRow("-5") << "Text1" << S{"t:-5"} << "-5" << 1;
        QTest::newRow("-0") << "Text1" << S{"t:-0"} << "-0" << 2;
        QTest::newRow("abc") << "Text2" << S{"t:abc"} << "abc" << 3;
        // Both "5" and "5m" read as non-zero, so the trailing letter raises nothing. With "abc",
        // every prefix counts.
        QTest::newRow("5m") << "Text2" << S{"t:5m"} << "5m" << 0;
        QTest::newRow("00") << "Text3" << S{"t:00"} << "00" << 2;
        QTest::newRow("emptied by backspace") << "Text3" << S{"t:7", "bs"} << "" << 1;
        QTest::newRow("emptied by deleting a selection")
            << "Text3" << S{"t:75", "all", "del"} << "" << 1;
        // The texts "1", "10" and "1" never read as zero, so shortening a number is silent.
        QTest::newRow("10 shortened to 1") << "Text1" << S{"t:10", "bs"} << "1" << 0;
        // Only the typed "0" warns; pasting 7 over the selection does not.
        QTest::newRow("7 pasted over a selected 0")
            << "Text1" << S{"t:0", "all", "p:7"} << "7" << 1;
        QTest::newRow("0 pasted into an empty box") << "Text2" << S{"p:0"} << "0" << 1;
        // Leaving a box with Tab adds no warning beyond the one typing "0" raised.
        QTest::newRow("leaving a zero box") << "Text1" << S{"t:0", "tab"} << "0" << 1;
        // In the employee box, "0" and "0." warn but "0.5" does not, giving 2.
        QTest::newRow("employees 0.5") << "Text4" << S{"t:0.5"} << "0.5" << 2;
        QTest::newRow("employees 05") << "Text4" << S{"t:05"} << "05" << 1;
        QTest::newRow("employees -3") << "Text4" << S{"t:-3"} << "-3" << 1;
        QTest::newRow("employee height emptied") << "Text5" << S{"t:3", "bs"} << "" << 1;
    }

    void editsWarnWhenTheBoxReadsAsZero() {
        QFETCH(QString, box);
        QFETCH(QStringList, steps);
        QFETCH(QString, finalText);
        QFETCH(int, warnings);
        // Text4 and Text5 live in the employee window; the other boxes are in the main window.
        const bool employeeBox = box == "Text4" || box == "Text5";
        QWidget* window = employeeBox ? static_cast<QWidget*>(OpenEmployeeWindow()) : main_.get();
        const QHash<QString, QString> texts = {{"Text1", kHeight},
                                               {"Text2", kWidth},
                                               {"Text3", kLength},
                                               {"Text4", kEmployees},
                                               {"Text5", kEmployeeHeight}};
        auto* textBox = Find<ui::TextBox>(window, box);
        Play(textBox, steps);
        QCOMPARE(textBox->text(), finalText);
        // QStringList(warnings, text) repeats one text, so every warning must carry the edited
        // box's own message.
        QCOMPARE(messages_->messages, QStringList(warnings, texts[box]));
    }

    // Text2 is left at "0", yet editing Text1 must not judge Text2 again.
    void onlyTheEditedBoxIsJudged() {
        Play(Find<ui::TextBox>(main_.get(), "Text2"), {"t:0"});
        messages_->TakeAll();
        Play(Find<ui::TextBox>(main_.get(), "Text1"), {"t:4"});
        QVERIFY(messages_->messages.isEmpty());
    }

    void warningLeavesTextFocusAndResultsAlone() {
        Play(Find<ui::TextBox>(main_.get(), "Text1"), {"t:3"});
        Play(Find<ui::TextBox>(main_.get(), "Text2"), {"t:4"});
        Play(Find<ui::TextBox>(main_.get(), "Text3"), {"t:5"});
        // With 3, 4 and 5, CALCULATE writes 60 to Label9.
        QTest::mouseClick(Find<QWidget>(main_.get(), "Command1"), Qt::LeftButton);
        auto* text1 = Find<ui::TextBox>(main_.get(), "Text1");
        // Backspace empties the box (one warning) and "0" makes it zero (another), giving 2.
        // Neither edit clears the text, moves focus or rewrites the 60.
        Play(text1, {"bs", "t:0"});
        QCOMPARE(messages_->TakeAll().size(), 2);
        QCOMPARE(text1->text(), QString("0"));
        QCOMPARE(QApplication::focusWidget(), text1);
        QCOMPARE(test::Caption(main_.get(), "Label9"), QString("60"));
    }

    void loadUnitSwitchAndCalculateNeverWarn() {
        Form2* window = OpenEmployeeWindow();
        // Switching each window to foot and back to meter must raise no warning.
        for (QWidget* form : {static_cast<QWidget*>(main_.get()), static_cast<QWidget*>(window)}) {
            QTest::mouseClick(Find<QWidget>(form, "Option2"), Qt::LeftButton);
            QTest::mouseClick(Find<QWidget>(form, "Option1"), Qt::LeftButton);
        }
        QVERIFY(messages_->messages.isEmpty());
        // "CALCULATE" on empty boxes reports its own fault, never a warning.
        QTest::mouseClick(Find<QWidget>(main_.get(), "Command1"), Qt::LeftButton);
        QTest::mouseClick(Find<QWidget>(window, "Command2"), Qt::LeftButton);
        // Whatever CALCULATE reports on empty boxes must not be either height warning.
        for (const QString& message : messages_->messages) {
            QVERIFY(message != kHeight && message != kEmployeeHeight);
        }
    }
};

TARVENE_WINDOW_TEST_MAIN(InputWarningsTest)
#include "input_warnings_test.moc"
