#pragma once

#include <string>

namespace tarvene {

// The application title: caption of every message box.
inline constexpr const char* AppTitle = "Tarvene";

// The About text shown by both windows: notice, credits, mail line and mobile
// line, joined by exactly three CR LF pairs.
std::string AboutMessage();

}  // namespace tarvene
