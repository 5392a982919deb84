#include "common/ui/text_style.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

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

QFont DefaultFont() {
    const QFont application = QApplication::font();
    QFont font(application.family());
    font.setPointSizeF(application.pointSizeF());
    font.setWeight(application.weight());
    font.setItalic(application.italic());
    return font;
}

void InstallFontSubstitutes() {
    const QStringList families = QFontDatabase::families();
    if (families.contains(QString::fromLatin1(kFace), Qt::CaseInsensitive)) return;
    // fontconfig lists the family with its foundry, e.g. "URW Gothic [urw]";
    // the substitution wants the bare family name.
    const QString standIn = QStringLiteral("URW Gothic");
    for (const QString& family : families) {
        if (family.startsWith(standIn, Qt::CaseInsensitive)) {
            QFont::insertSubstitution(QString::fromLatin1(kFace), standIn);
            return;
        }
    }
}

}  // namespace tarvene::ui
