/*
 * Builds the fonts the windows use: the fixed text style, a copy of the desktop font, and a
 * substitution rule so the text style's face still resolves where it is missing.
 */
#include "common/ui/text_style.h"

#include <QApplication>

namespace tarvene::ui {

namespace {
const char* const kFace = "Century Gothic";
}

QFont TextStyle() {
    QFont font(QString::fromLatin1(kFace));
    font.setPointSizeF(11.25);
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

// Family, size, weight and italic are each set explicitly, so none of them is left to be resolved
// from the parent widget's font.
QFont DefaultFont() {
    const QFont application = QApplication::font();
    QFont font(application.family());
    font.setPointSizeF(application.pointSizeF());
    font.setWeight(application.weight());
    font.setItalic(application.italic());
    return font;
}

void InstallFontSubstitutes() {
    // A substitute is only tried when the face itself is not installed.
    QFont::insertSubstitution(QString::fromLatin1(kFace), QStringLiteral("URW Gothic"));
}

}  // namespace tarvene::ui
