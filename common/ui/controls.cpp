#include "common/ui/controls.h"

#include <QMouseEvent>
#include <QPainter>

#include "common/ui/text_style.h"

namespace tarvene::ui {

Label::Label(QWidget* parent, const QString& name, const QString& caption, LabelLook look,
             Qt::Alignment alignment)
    : QLabel(caption, parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(alignment | Qt::AlignTop);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    if (look == LabelLook::Framed) {
        framed_ = true;
        const QPalette palette = this->palette();
        frameColour_ = palette.color(QPalette::Text);
        SetColours(palette.color(QPalette::Base), palette.color(QPalette::Text));
    }
}

void Label::SetColours(const QColor& background, const QColor& text) {
    QPalette palette = this->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::WindowText, text);
    }
    setPalette(palette);
}

void Label::paintEvent(QPaintEvent*) {
    // Drawn here rather than by QLabel: its rich-text layout adds the font's
    // leading above the first line, which pushes a one-line caption of the
    // text style below the bottom of a 23-pixel label.
    QPainter painter(this);
    QRect inside = rect();
    if (framed_) {
        painter.setPen(frameColour_);
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    painter.setClipRect(inside);
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(inside.adjusted(2, 0, -2, 0), static_cast<int>(alignment()) | Qt::TextWordWrap,
                     text());
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click) emit clicked();
}

TextBox::TextBox(QWidget* parent, const QString& name) : QLineEdit(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    connect(this, &QLineEdit::textChanged, this, &TextBox::change);
}

OptionButton::OptionButton(QWidget* parent, const QString& name, const QString& caption,
                           bool selected)
    : QRadioButton(caption, parent) {
    setObjectName(name);
    setChecked(selected);
    setAutoFillBackground(true);  // opaque in the window's default colours
}

CommandButton::CommandButton(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    // Enter on the focused button presses it, as Space does; outside a dialog
    // there is no default button, so Enter in a text box presses nothing.
    setAutoDefault(true);
    setDefault(false);
}

}  // namespace tarvene::ui
