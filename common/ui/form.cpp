#include "common/ui/form.h"

#include <QCoreApplication>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <future>

#include "common/ui/text_style.h"

// The pictures are compiled into this library; a static library has to
// register them itself.
static bool RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
    return true;
}

namespace tarvene::ui {

namespace {

void EnsurePicturesRegistered() {
    static const bool registered = RegisterPictures();
    Q_UNUSED(registered);
}

QImage DecodeBackground() {
    return QImage(QStringLiteral(":/background.jpg"));
}

// The picture being decoded for the first window, if StartDecodingBackground()
// was called and no window has taken it yet.
std::future<QImage>& PendingBackground() {
    static std::future<QImage> pending;
    return pending;
}

QPixmap BackgroundPicture() {
    EnsurePicturesRegistered();
    std::future<QImage>& pending = PendingBackground();
    QImage image = pending.valid() ? pending.get() : DecodeBackground();
    return QPixmap::fromImage(std::move(image));
}

}  // namespace

const QIcon& WindowIcon(const QString& resource) {
    // One icon per picture for the whole run: a window made anew takes the
    // same icon and the same decoded images. Emptied with the application.
    static auto* const icons = new QHash<QString, QIcon>();
    auto found = icons->find(resource);
    if (found == icons->end()) {
        if (icons->isEmpty()) qAddPostRoutine([] { icons->clear(); });
        EnsurePicturesRegistered();
        found = icons->insert(resource, QIcon(resource));
    }
    return *found;
}

void StartDecodingBackground() {
    EnsurePicturesRegistered();
    PendingBackground() = std::async(std::launch::async, DecodeBackground);
}

Form::Form(const QString& name, const QString& caption, const QString& iconResource)
    : QWidget(nullptr) {
    setObjectName(name);
    setWindowTitle(caption);
    setWindowIcon(WindowIcon(iconResource));
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(TextStyle());  // every control takes the text style from its window
    // paintEvent() covers every pixel it is asked for (the picture, and the
    // window colour beyond it), so Qt need not clear the window first.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void Form::Place(QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(Px(left), Px(top), Px(width), Px(height));
}

void Form::NameBy(TextBox* box, const Label* caption) {
    box->setAccessibleName(caption->Caption());
}

QSize Form::TwipsSize(int width, int height) {
    return {Px(width), Px(height)};
}

QString Form::ElementName(const char* array, int index) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index);
}

QString Form::LabelName(int number) {
    return QStringLiteral("Label%1").arg(number);
}

Label* Form::AddLabel(const QString& name, const QString& caption, int left, int top, int width,
                      int height, Qt::Alignment alignment, LabelLook look) {
    auto* label = new Label(this, name, caption, look, alignment);
    Place(label, left, top, width, height);
    label->lower();  // labels lie under every control that is a window of its own
    return label;
}

TextBox* Form::AddTextBox(const QString& name, int left, int top, int width, int height) {
    auto* box = new TextBox(this, name);
    Place(box, left, top, width, height);
    return box;
}

OptionButton* Form::AddOption(const QString& name, const QString& caption, bool selected, int left,
                              int top, int width, int height) {
    auto* option = new OptionButton(this, name, caption, selected);
    Place(option, left, top, width, height);
    return option;
}

CommandButton* Form::AddCommand(const QString& name, const QString& caption, int left, int top,
                                int width, int height) {
    auto* button = new CommandButton(this, name, caption);
    Place(button, left, top, width, height);
    return button;
}

void Form::AddLine(int x1, int y1, int x2, int y2, unsigned bgr, int widthPx) {
    lines_.push_back({QPoint(Px(x1), Px(y1)), QPoint(Px(x2), Px(y2)), FromBgr(bgr), widthPx});
}

void Form::KeepTabStopOnSelection(OptionButton* first, OptionButton* second) {
    // Qt's Tab stops at the group's button that last had the focus; the stop
    // belongs on the selected one, so only that one takes Tab focus.
    auto update = [first, second] {
        first->setFocusPolicy(first->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        second->setFocusPolicy(second->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
    };
    connect(first, &QAbstractButton::toggled, first, update);
    connect(second, &QAbstractButton::toggled, second, update);
    update();
}

const QPixmap& Form::Background() const {
    if (background_.isNull()) background_ = BackgroundPicture();
    return background_;
}

void Form::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QPixmap& background = Background();
    painter.drawPixmap(0, 0, background);
    const QRegion beyond = event->region() - QRect(QPoint(0, 0), background.size());
    for (const QRect& rect : beyond) painter.fillRect(rect, palette().window());
    for (const Line& line : lines_) {
        QPen pen(line.colour, line.width, Qt::SolidLine, Qt::FlatCap);
        painter.setPen(pen);
        painter.drawLine(line.from, line.to);
    }
}

}  // namespace tarvene::ui
