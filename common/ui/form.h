#pragma once

#include <QIcon>
#include <QPixmap>
#include <QWidget>
#include <vector>

#include "common/ui/controls.h"

namespace tarvene::ui {

// Starts decoding the background picture on a worker thread, so that it is
// ready when the first window is built; the program calls it once at start-up,
// while the fonts load and the controls are made. The first window waits for
// the result; later windows decode their own copy.
void StartDecodingBackground();

// The window icon made from a picture resource, made once for the run.
const QIcon& WindowIcon(const QString& resource);

// A window laid out in twips: controls at fixed places measured from the
// client area's top-left corner, the shared background picture drawn there at
// its own size, and straight lines drawn on the window's own surface.
// Resizing the window moves nothing; what lies beyond its edges is cut off.
class Form : public QWidget {
    Q_OBJECT
public:
    explicit Form(const QString& name, const QString& caption, const QString& iconResource);

protected:
    Label* AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                    int height, Qt::Alignment alignment, LabelLook look = LabelLook::Framed);
    TextBox* AddTextBox(const QString& name, int left, int top, int width, int height);
    OptionButton* AddOption(const QString& name, const QString& caption, bool selected, int left,
                            int top, int width, int height);
    CommandButton* AddCommand(const QString& name, const QString& caption, int left, int top,
                              int width, int height);
    // A solid line in twips, `widthPx` pixels wide, colour 0x00BBGGRR.
    void AddLine(int x1, int y1, int x2, int y2, unsigned bgr, int widthPx);

    // Gives a box the caption of the label that stands for it as the name
    // assistive technology reads.
    static void NameBy(TextBox* box, const Label* caption);

    // Places a control at a rectangle given in twips.
    static void Place(QWidget* control, int left, int top, int width, int height);

    // Keeps the Tab stop of an option group on its selected button.
    static void KeepTabStopOnSelection(OptionButton* first, OptionButton* second);

    static QSize TwipsSize(int width, int height);

    // Object names of controls: "Label14_7" for element 7 of the label array
    // Label14, "Label9" for label number 9.
    static QString ElementName(const char* array, int index);
    static QString LabelName(int number);

    // The window's background picture, decoded the first time it is needed.
    const QPixmap& Background() const;

    void paintEvent(QPaintEvent* event) override;

private:
    struct Line {
        QPoint from;
        QPoint to;
        QColor colour;
        int width;
    };

    mutable QPixmap background_;
    std::vector<Line> lines_;
};

}  // namespace tarvene::ui
