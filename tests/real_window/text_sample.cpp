// Draws one line of text black on white in the given font family at the
// windows' text size (11.25 pt, bold) and saves it as a PNG. The real-window
// check compares the program's own drawing of a label with it.
//
// Usage: text_sample FAMILY TEXT OUT.png

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fputs("usage: text_sample FAMILY TEXT OUT.png\n", stderr);
        return 2;
    }
    QFont font(QString::fromLocal8Bit(argv[1]));
    font.setPointSizeF(11.25);
    font.setWeight(QFont::Bold);
    const QString text = QString::fromLocal8Bit(argv[2]);

    const QFontMetrics metrics(font);
    const int margin = 8;
    QImage image(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin,
                 QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(margin, margin + metrics.ascent(), text);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
