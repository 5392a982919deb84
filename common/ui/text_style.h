#pragma once

#include <QColor>
#include <QFont>

namespace tarvene::ui {

// Layout is given in twips (1/1440 inch); at 96 dpi a pixel is 15 twips.
// Qt's high-DPI scaling takes care of denser screens.
constexpr int Px(int twips) {
    return (twips >= 0 ? twips + 7 : twips - 7) / 15;
}

// The text style of both windows: "Century Gothic", 11.25 pt, bold.
QFont TextStyle();

// The desktop's default font, set in full so that a control given it does not
// take its window's text style.
QFont DefaultFont();

// Makes "Century Gothic" resolve to a metric-compatible stand-in where the
// face is missing (URW Gothic from Debian's fonts-urw-base35), so captions keep
// their width. Call once after the application object exists.
void InstallFontSubstitutes();

// A fixed colour written as 0x00BBGGRR.
constexpr QColor FromBgr(unsigned bgr) {
    return QColor(static_cast<int>(bgr & 0xFFu), static_cast<int>((bgr >> 8) & 0xFFu),
                  static_cast<int>((bgr >> 16) & 0xFFu));
}

}  // namespace tarvene::ui
