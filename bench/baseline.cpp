// The smallest Qt Widgets program that does what the calculator's start-up
// does on the screen: one maximized window painting the background picture
// at its top-left corner. The benchmark measures the calculator against it.

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace {

class PictureWindow : public QWidget {
public:
    PictureWindow() : picture_(QStringLiteral(":/background.jpg")) {
        setWindowTitle(QStringLiteral("Baseline"));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    PictureWindow window;
    window.showMaximized();
    return QApplication::exec();
}
