#pragma once

namespace tarvene::ui {

// Turns SIGTERM, SIGINT and SIGHUP (a logout sends them) into an orderly end:
// the windows close and the event loop returns, so that everything the
// program holds goes away as on any other end. A second signal of the same
// kind ends the program at once; a signal that the program was started to
// ignore stays ignored. Call once the application object exists.
void QuitOnSignals();

// The signal that ended the event loop, or 0.
int QuitSignal();

}  // namespace tarvene::ui
