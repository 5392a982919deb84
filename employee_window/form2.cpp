/*
 * Builds the employee-basis window from fixed controls and lines laid out in twips. Unit captions
 * are rewritten whenever the option group changes, and CALCULATE runs EmployeeCalculation on Text4
 * and Text5, putting its texts in Label25..Label27. When shown from the link, the window is
 * centred on the primary screen. It is centred a second time once the window manager reports the
 * frame, since before mapping the frame is only the client rectangle.
 */
#include "employee_window/form2.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "common/ui/calculation_binding.h"
#include "common/ui/message.h"
#include "common/ui/text_style.h"
#include "common/ui/zero_value_warning.h"
#include "employee_window/employee_calculation.h"

namespace tarvene {

namespace {

constexpr auto kLeft = Qt::AlignLeft;
constexpr auto kCentre = Qt::AlignHCenter;

// Shown each time a change leaves Text4 or Text5 reading as zero or as not a number.
const char* const kEmployeesWarning =
    "Type actual number of employ for whom you want to make a workplace. Zero or any symbol/word "
    "can not be actual number of employee.";
const char* const kHeightWarning =
    "Type actual height of your workplace which you want to make. Zero or any symbol/word can not "
    "be actual height.";

}  // namespace

// Makes every control, wires the handlers and sizes the window before it is ever shown; Load()
// comes after all of this because it writes into the option buttons' unit labels.
Form2::Form2()
    : ui::Form(QStringLiteral("Form2"), QStringLiteral("Employ Basis"),
               QStringLiteral(":/form2.ico")) {
    // Resizable, with title bar, window menu, minimize and close; no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    AddLabel(QStringLiteral("Label17"), QStringLiteral("Select Unit"), 270, 225, 1620, 315,
             kCentre);
    option1_ =
        AddOption(QStringLiteral("Option1"), QStringLiteral("meter"), true, 1950, 240, 1305, 270);
    option2_ =
        AddOption(QStringLiteral("Option2"), QStringLiteral("foot"), false, 3315, 240, 1335, 270);
    label14_[3] = AddLabel(ElementName("Label14", 3), QStringLiteral("EMPLOYEE BASIS"), 3360, 825,
                           2175, 345, kCentre);

    // Six rows, 750 twips apart: caption at 240, value at 5640, unit at 8000.
    ui::Label* employeesCaption =
        AddLabel(ElementName("Label15", 5), QStringLiteral("#Extent of Employee "), 240, 1545, 5295,
                 345, kLeft);
    text4_ = AddTextBox(QStringLiteral("Text4"), 5640, 1545, 2200, 390);
    NameBy(text4_, employeesCaption);  // for assistive technology: the caption of its row
    AddLabel(ElementName("Label15", 11), QStringLiteral("Employee"), 8000, 1545, 1575, 345,
             kCentre);

    AddLabel(ElementName("Label15", 6), QStringLiteral("~Minimum tarvene must provide per employ"),
             240, 2295, 5295, 345, kLeft);
    // Label24 holds the per-employee minimum and is written by WriteUnitTexts, not by CALCULATE.
    // Labels 19..23 start with their own names as captions until Load() replaces them.
    labels_[24] = AddLabel(LabelName(24), QString(), 5640, 2295, 2200, 345, kCentre);
    labels_[19] = AddLabel(LabelName(19), LabelName(19), 8000, 2295, 1575, 345, kCentre);

    AddLabel(ElementName("Label15", 7), QStringLiteral("Tarvene require for these employ"), 240,
             3045, 5295, 345, kLeft);
    labels_[25] = AddLabel(LabelName(25), QString(), 5640, 3045, 2200, 345, kCentre);
    labels_[20] = AddLabel(LabelName(20), LabelName(20), 8000, 3045, 1575, 345, kCentre);

    ui::Label* heightCaption =
        AddLabel(ElementName("Label15", 8), QStringLiteral("#Press the height of your workplace"),
                 240, 3795, 5295, 345, kLeft);
    text5_ = AddTextBox(QStringLiteral("Text5"), 5640, 3795, 2200, 390);
    NameBy(text5_, heightCaption);
    labels_[21] = AddLabel(LabelName(21), LabelName(21), 8000, 3795, 1575, 345, kCentre);

    AddLabel(ElementName("Label15", 9), QStringLiteral("*Area require per employ"), 240, 4545, 5295,
             345, kLeft);
    labels_[26] = AddLabel(LabelName(26), QString(), 5640, 4545, 2200, 345, kCentre);
    labels_[22] = AddLabel(LabelName(22), LabelName(22), 8000, 4545, 1575, 345, kCentre);

    AddLabel(ElementName("Label15", 10), QStringLiteral("*Area require for all employ"), 240, 5295,
             5295, 345, kLeft);
    labels_[27] = AddLabel(LabelName(27), QString(), 5640, 5295, 2200, 345, kCentre);
    labels_[23] = AddLabel(LabelName(23), LabelName(23), 8000, 5295, 1575, 345, kCentre);

    command2_ =
        AddCommand(QStringLiteral("Command2"), QStringLiteral("CALCULATE"), 5640, 6000, 1575, 345);

    // The unit box; the last line lies left of the client area and is never seen.
    AddLine(240, 210, 4680, 210, 0x00FF8080, 2);
    AddLine(240, 540, 4680, 540, 0x00FF8080, 2);
    AddLine(240, 195, 240, 540, 0x00FF8080, 2);
    AddLine(1920, 195, 1920, 540, 0x00FF8080, 2);
    AddLine(3285, 195, 3285, 540, 0x00FFC0C0, 2);
    AddLine(4680, 195, 4680, 540, 0x00FF8080, 2);
    AddLine(-135, 2265, -135, 7065, 0x00FFFFFF, 1);

    // Tab order: Command2, Text5, Text4, then the option group.
    setTabOrder(command2_, text5_);
    setTabOrder(text5_, text4_);
    setTabOrder(text4_, option2_);
    setTabOrder(option2_, option1_);
    // Makes only the selected option, Option1 at start, a Tab stop, and moves the stop on every
    // toggle.
    KeepTabStopOnSelection(option1_, option2_);

    // A unit change rewrites only Label19..Label24; results already shown in Label25..Label27 stay
    // until the next CALCULATE.
    ui::OnUnitSelected(option1_, option2_, [this](UnitSystem unit) { WriteUnitTexts(unit); });
    connect(command2_, &QAbstractButton::clicked, this, [this] { Command2Click(); });
    ui::WarnWhenZero(text4_, QString::fromLatin1(kEmployeesWarning));
    ui::WarnWhenZero(text5_, QString::fromLatin1(kHeightWarning));
    connect(label14_[3], &ui::Label::clicked, this, [] { ui::ShowAboutMessage(); });

    // By Px's rounding, 9915 x 6810 twips become (9915 + 7) / 15 = 661 by (6810 + 7) / 15 = 454
    // pixels.
    resize(TwipsSize(9915, 6810));
    // Writes the captions for the unit selected at start; with neither option selected it writes
    // nothing.
    Load();
    command2_->setFocus();
}

// A hidden window is centred before show(), so it first appears in the middle of the available
// area; raise() and activateWindow() then ask for the front and the keyboard focus.
void Form2::ShowFromLink() {
    if (isVisible()) {
        // Already open: nothing changes in it; bring it to the front.
        if (isMinimized()) showNormal();
        raise();
        activateWindow();
        return;
    }
    Centre();
    show();
    raise();
    activateWindow();
}

// Centres the outer frame in the primary screen's available geometry; with no primary screen the
// window stays where it is. Example: an available area of 1920 x 1040 at (0, 0) and a 661 x 454
// frame give the position (629, 293).
void Form2::Centre() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    // Before the window is mapped its frame is not known and frameGeometry()
    // is the client rectangle; moveEvent() centres again once it is known.
    const QRect frame = frameGeometry();
    move(available.x() + (available.width() - frame.width()) / 2,
         available.y() + (available.height() - frame.height()) / 2);  // places the frame
}

// Records whether the frame is already known when the window is shown; if frame and client
// rectangles are still equal, the next moveEvent() that sees a frame centres once more.
void Form2::showEvent(QShowEvent* event) {
    ui::Form::showEvent(event);
    centredWithFrame_ = frameGeometry() != geometry();
}

void Form2::moveEvent(QMoveEvent* event) {
    ui::Form::moveEvent(event);
    // The window manager reports the frame after mapping: centre again once.
    if (isVisible() && !centredWithFrame_ && frameGeometry() != geometry()) {
        // Set before Centre(): its move() causes another moveEvent(), which must not centre a
        // third time.
        centredWithFrame_ = true;
        Centre();
    }
}

// Writes six labels in one call. Label19 and Label20 get the volume word, Label21 the length word,
// Label22 and Label23 the area word, and Label24 the minimum as text, such as "11" for meters.
void Form2::WriteUnitTexts(UnitSystem unit) {
    const UnitCaptions captions = CaptionsFor(unit);
    const QString volume = QString::fromUtf8(captions.volume);
    const QString area = QString::fromUtf8(captions.area);
    ui::WriteCaptions(
        {labels_[19], labels_[20], labels_[21], labels_[22], labels_[23], labels_[24]},
        {volume, volume, QString::fromUtf8(captions.length), area, area,
         QString::fromStdString(PerEmployeeVolumeText(unit))});
}

void Form2::Load() {
    if (const auto unit = ui::SelectedUnit(option1_, option2_)) WriteUnitTexts(*unit);
}

// Without a selected unit nothing is computed and the result labels keep what they show.
void Form2::Command2Click() {
    const auto unit = ui::SelectedUnit(option1_, option2_);
    if (!unit) return;
    const EmployeeResults results =
        EmployeeCalculation(text4_->text().toStdString(), text5_->text().toStdString(), *unit);
    ui::ShowResults(results.texts, {labels_[25], labels_[26], labels_[27]}, results.fault);
}

}  // namespace tarvene
