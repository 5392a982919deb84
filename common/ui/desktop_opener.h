#pragma once

#include <QString>
#include <functional>

namespace tarvene::ui {

// Told how an opening ended: an empty text on success, otherwise why not.
using OpeningDone = std::function<void(const QString& error)>;

// Opens a file in the application that the desktop registers for its media
// type, through the freedesktop.org tools: `xdg-mime query default` first,
// then `xdg-open`, which decides. When the launcher fails and the MIME
// database named no application, the user is told that none is registered;
// otherwise how the launcher failed. Returns at once; `done` is called from
// the event loop when the desktop has answered, so the windows stay
// responsive meanwhile. The query runs in a process group of its own, which
// is ended with everything in it as soon as the program stops waiting for it
// (its answer is complete, it has taken too long, or the program ends).
//
// The launcher runs in a session of its own and the program never ends it:
// where it waits for the viewer it starts, that viewer outlives the windows
// and the program.
void OpenWithDesktop(const QString& path, const QString& mediaType, OpeningDone done);

}  // namespace tarvene::ui
