#include <QApplication>

#include "common/ui/form.h"
#include "common/ui/text_style.h"
#include "main_window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarvene::ui::StartDecodingBackground();
    QApplication::setApplicationName(QStringLiteral("Tarvene"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Ties the windows to the installed desktop entry "Tarvene Calculator".
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvene"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/form1.ico")));
    tarvene::ui::InstallFontSubstitutes();

    auto* window = new tarvene::Form1();
    window->ShowMaximizedAtStart();
    return QApplication::exec();
}
