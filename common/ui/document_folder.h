#pragma once

#include <QString>

namespace tarvene::ui {

// The one private folder that the program writes its documents into while it
// runs: owner-only, with an unpredictable name in the temporary directory,
// made on first use and made again if it has gone (a temp cleaner, a user).
// It is removed when the program ends: on return from main, on exit() (a
// lost display), and on the signals that QuitOnSignals() turns into an
// orderly end. While the program runs it holds a lock in the folder, so that
// a later run can tell a folder left by a killed run from a live one.
class DocumentFolder {
public:
    // The folder's path, made when missing; empty, with *error saying why,
    // when it cannot be made.
    static QString Path(QString* error);

    // Where the folder is made: the temporary directory that TMPDIR names,
    // or /tmp, as the C library falls back, when it names no usable one.
    // Empty when neither is a writable directory.
    static QString TemporaryDirectory();

    // Removes folders that runs of this user left behind when they were
    // killed. A folder whose run still holds its lock, one without a lock
    // and anything not owned by this user stay untouched.
    static void RemoveLeftBehind();

    // Removes the folder now; the next opening makes a new one.
    static void Remove();
};

}  // namespace tarvene::ui
