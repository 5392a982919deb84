#include "common/ui/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "common/ui/text_style.h"

namespace tarvene::ui {

namespace {

// What assistive technology sees of a label: the window system's static text,
// named by its caption, disabled when the label is.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const Label*>(widget())->Caption();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* LabelAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(Label::staticMetaObject.className())) {
        return new LabelAccessible(static_cast<Label*>(object));
    }
    return nullptr;
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, const QString& caption, LabelLook look,
             Qt::Alignment alignment)
    : QWidget(parent),
      caption_(caption),
      alignment_(alignment),
      framed_(look == LabelLook::Framed) {
    static const bool accessible = [] {
        QAccessible::installFactory(LabelAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessible);
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paintEvent() fills the whole label
}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    update();
    // A screen reader reads the new caption (a result, a unit) when told.
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void Label::SetColours(const QColor& background, const QColor& text) {
    background_ = background;
    text_ = text;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    // Framed labels take a text box's colours, plain ones the window's own,
    // unless given colours of their own.
    const QPalette& colours = palette();
    const QColor background = background_.isValid()
                                  ? background_
                                  : colours.color(framed_ ? QPalette::Base : QPalette::Window);
    const QColor text =
        text_.isValid() ? text_ : colours.color(framed_ ? QPalette::Text : QPalette::WindowText);

    QPainter painter(this);
    QRect inside = rect();
    painter.fillRect(inside, background);
    if (framed_) {
        painter.setPen(colours.color(QPalette::Text));
        painter.drawRect(inside.adjusted(0, 0, -1, -1));
        inside.adjust(1, 1, -1, -1);
    }
    // The first line starts at the top of the label, with no leading above it,
    // so that a one-line caption of the text style fits a 23-pixel label.
    painter.setClipRect(inside);
    painter.setPen(text);
    painter.setFont(font());
    painter.drawText(inside.adjusted(2, 0, -2, 0),
                     static_cast<int>(alignment_ | Qt::AlignTop) | Qt::TextWordWrap, caption_);
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QWidget::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    QWidget::mouseReleaseEvent(event);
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
