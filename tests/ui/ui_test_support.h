#pragma once

#include <QApplication>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "common/ui/controls.h"
#include "common/ui/message.h"
#include "common/ui/text_style.h"
#include "employee_window/form2.h"
#include "main_window/form1.h"

namespace tarvene::test {

// Records every message the program shows instead of opening a box.
class MessageRecorder {
public:
    MessageRecorder() {
        ui::SetMessageSink([this](const QString& text) { messages.append(text); });
    }
    ~MessageRecorder() { ui::SetMessageSink({}); }
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    QStringList TakeAll() {
        QStringList taken = messages;
        messages.clear();
        return taken;
    }

    QStringList messages;
};

template <typename T>
T* Find(const QWidget* window, const QString& name) {
    T* child = window->findChild<T*>(name);
    if (!child) qFatal("no control named %s", qPrintable(name));
    return child;
}

inline QString Caption(const QWidget* window, const QString& name) {
    return Find<ui::Label>(window, name)->Caption();
}

// Types the text into the box one character at a time, as a user would.
inline void Type(QWidget* box, const QString& text) {
    box->setFocus();
    QTest::keyClicks(box, text);
}

// The main window as the program starts it: built, loaded and shown maximized.
// (It is not deleted on close, so that a test can close it and look on.)
inline std::unique_ptr<Form1> StartMainWindow() {
    auto window = std::make_unique<Form1>();
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->ShowMaximizedAtStart();
    return window;
}

// Ends what StartMainWindow() started, the employee-basis window included.
inline void StopMainWindow(std::unique_ptr<Form1>& window) {
    if (window) delete window->EmployeeWindow();
    window.reset();
}

// The rectangle of a control in twips, as laid out (15 twips a pixel).
inline QRect PxRect(int left, int top, int width, int height) {
    return {ui::Px(left), ui::Px(top), ui::Px(width), ui::Px(height)};
}

}  // namespace tarvene::test

// Like QTEST_MAIN, with the program's font substitutes in place, as at start-up.
#define TARVENE_WINDOW_TEST_MAIN(TestClass)     \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        QTEST_SET_MAIN_SOURCE_PATH              \
        tarvene::ui::InstallFontSubstitutes();  \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
