#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tarvene::ui {

// How a label is drawn: framed labels have a single-line border and the
// colours of a text box (the palette's Base and Text); plain labels have no
// border and the window's own colours (Window and WindowText), as a label
// has by default. Both are opaque.
enum class LabelLook { Framed, Plain };

// A label drawn on its window: opaque, text wrapped within its width, raising
// `clicked` when a press and release both land on it while it is enabled.
class Label : public QWidget {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QString& caption, LabelLook look,
          Qt::Alignment alignment);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    // Fixed colours for background and text, kept when the label is disabled.
    void SetColours(const QColor& background, const QColor& text);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    Qt::Alignment alignment_;
    bool framed_ = false;
    // Unset: the palette's colours for the look.
    QColor background_;
    QColor text_;
    bool pressed_ = false;
};

// A single-line text box with centred text. `change` is raised after every
// change of its text, with the new text already in the box.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, const QString& name);

signals:
    void change();
};

// An option button; the buttons of one window form one exclusive group.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, const QString& name, const QString& caption, bool selected);
    bool Value() const { return isChecked(); }
};

// A push button that is neither the default nor the cancel button.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, const QString& name, const QString& caption);
};

}  // namespace tarvene::ui
