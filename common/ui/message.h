#pragma once

#include <QString>
#include <functional>

namespace tarvene::ui {

// Shows a message box with the text, a single OK button, no icon and the
// caption "Tarvene", modal to the whole program, and returns once the user has
// closed it. Every message of the program goes through here.
void ShowMessage(const QString& text);

// Shows the About text; both windows' About labels come here.
void ShowAboutMessage();

// Replaces the message box (tests record the texts instead of waiting for a
// click). An empty function restores the real box.
using MessageSink = std::function<void(const QString&)>;
void SetMessageSink(MessageSink sink);

}  // namespace tarvene::ui
