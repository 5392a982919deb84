#include <QApplication>
#include <QTimer>

#include "common/ui/document_folder.h"
#include "common/ui/form.h"
#include "common/ui/quit_on_signals.h"
#include "common/ui/text_style.h"
#include "main_window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tarvene::ui::StartDecodingBackground();
    QApplication::setApplicationName(QStringLiteral("Tarvene"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    // Ties the windows to the installed desktop entry "Tarvene Calculator".
    QGuiApplication::setDesktopFileName(QStringLiteral("tarvene"));
    QApplication::setWindowIcon(tarvene::ui::WindowIcon(QStringLiteral(":/form1.ico")));
    tarvene::ui::InstallFontSubstitutes();
    tarvene::ui::QuitOnSignals();

    auto* window = new tarvene::Form1();
    window->ShowMaximizedAtStart();
    // Once the window is up: document folders of runs that were killed.
    QTimer::singleShot(0, [] {
        tarvene::ui::DocumentFolder::RemoveLeftBehind(tarvene::Form1::FolderDocuments());
    });
    const int code = QApplication::exec();
    // Ended by a signal, after the clean-up: the status a shell gives a
    // program that the signal ended, 128 plus its number.
    if (const int signal = tarvene::ui::QuitSignal()) return 128 + signal;
    return code;
}
