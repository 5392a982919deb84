#include "common/ui/quit_on_signals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace tarvene::ui {

namespace {

// A signal handler may do next to nothing: it writes the signal's number to a
// socket that the event loop watches.
int wakeUp[2] = {-1, -1};
int quitSignal = 0;  // set by the event loop, not by the handler

extern "C" void OnQuitSignal(int signal) {
    const unsigned char number = static_cast<unsigned char>(signal);
    const int saved = errno;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp[0], &number, 1);
    errno = saved;
}

}  // namespace

void QuitOnSignals() {
    if (wakeUp[0] >= 0) return;
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeUp) != 0) return;

    auto* notifier = new QSocketNotifier(wakeUp[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [] {
        unsigned char number = 0;
        if (::read(wakeUp[1], &number, 1) != 1) return;
        if (quitSignal == 0) quitSignal = number;
        QApplication::closeAllWindows();
        QCoreApplication::exit(0);
    });

    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // Once handled, the signal takes its default action again: a second one
    // ends a program that no longer answers.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction previous {};
        ::sigaction(signal, nullptr, &previous);
        if (previous.sa_handler == SIG_IGN) continue;  // started to ignore it (nohup): it stays so
        ::sigaction(signal, &action, nullptr);
    }
}

int QuitSignal() {
    return quitSignal;
}

}  // namespace tarvene::ui
