/*
 * Builds the main calculator window. Three dimension boxes and the unit choice feed
 * RoomCalculation, whose texts fill Label9..Label13 on CALCULATE, and unit changes rewrite caption
 * labels 1..8 and 16. Two embedded document containers lie over disabled labels. The employee
 * window is made only when employeeWindow_ is empty and reused otherwise. The constructor takes
 * the background picture last, so it waits on the start-up decode only after all other work is
 * done.
 */
#include "main_window/form1.h"

#include <QtMath>

#include "common/ui/calculation_binding.h"
#include "common/ui/message.h"
#include "common/ui/text_style.h"
#include "common/ui/zero_value_warning.h"
#include "employee_window/form2.h"
#include "main_window/room_calculation.h"

namespace tarvene {

using ui::LabelLook;

namespace {

constexpr auto kLeft = Qt::AlignLeft;
constexpr auto kCentre = Qt::AlignHCenter;

// Shown when a change leaves Text1, Text2 or Text3 reading as zero.
const char* const kHeightWarning =
    "Type actual height of your workplace in number. Zero or any symbol/word can not be actual "
    "height.";
const char* const kWidthWarning =
    "Type actual width of your workplace in number. Zero or any symbol/word can not be actual "
    "width.";
const char* const kLengthWarning =
    "Type actual length of your workplace in number. Zero or any symbol/word can not be actual "
    "length.";

// The two documents the window carries.
ui::EmbeddedDocument HelpDocument() {
    // Built anew on each call; the Help container and FolderDocuments() both take their values
    // from here.
    return {QStringLiteral("PowerPoint.Show.8"), QStringLiteral("Help"),
            QStringLiteral(":/documents/help.ppt"), QStringLiteral("Tarvene Help.pps"),
            QStringLiteral("application/vnd.ms-powerpoint")};
}

ui::EmbeddedDocument MoreInformationDocument() {
    return {QStringLiteral("AcroExch.Document.7"), QStringLiteral("More Information"),
            QStringLiteral(":/documents/more_information.pdf"),
            QStringLiteral("Tarvene More Information.pdf"), QStringLiteral("application/pdf")};
}

// The part of a picture stretched to `extent` that an area of `visible` size
// shows from its top-left corner; only that part is scaled.
QPixmap PresentationStrip(const QPixmap& picture, QSize extent, QSize visible) {
    // A null picture or an empty extent gives a null pixmap, which also keeps the divisions below
    // from using a zero width or height.
    if (picture.isNull() || extent.isEmpty()) return {};
    // sx and sy are source pixels per shown pixel. Example: a 1200 x 900 picture over the 480 x
    // 360 extent gives 2.5 each, so the 321 x 23 strip takes an 803 x 58 source rectangle, rounded
    // up so that no partial pixel is lost.
    const double sx = static_cast<double>(picture.width()) / extent.width();
    const double sy = static_cast<double>(picture.height()) / extent.height();
    const QRect source(0, 0, qCeil(visible.width() * sx), qCeil(visible.height() * sy));
    // Only the copied strip is scaled, not the whole stretched picture; IgnoreAspectRatio makes
    // the result exactly `visible` even though the rounded-up source is slightly larger.
    return picture.copy(source).scaled(visible, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

Form1::Form1()
    : ui::Form(QStringLiteral("Form1"), QStringLiteral("Tarvene Calculator"),
               QStringLiteral(":/form1.ico")) {
    // Controls in creation order, top to bottom; places and sizes in twips.
    AddLabel(QStringLiteral("Label17"), QStringLiteral("Select Unit"), 390, 285, 1620, 315,
             kCentre);
    // Option1 starts selected, so Load() writes the meter captions.
    option1_ =
        AddOption(QStringLiteral("Option1"), QStringLiteral("meter"), true, 2074, 300, 1305, 270);
    option2_ =
        AddOption(QStringLiteral("Option2"), QStringLiteral("foot"), false, 3435, 300, 1335, 270);
    label14_[2] = AddLabel(ElementName("Label14", 2), QStringLiteral("TARVENE BASIS"), 4320, 840,
                           2175, 345, kCentre);

    // Label18_0..Label18_2 head the Height, Width and Length boxes at the given lefts, all at top
    // 1320 and drawn plain.
    const char* const headings[] = {"Height", "Width", "Length"};
    const int headingLefts[] = {5850, 7230, 8640};
    ui::Label* label18[3];
    for (int i = 0; i < 3; ++i) {
        label18[i] = AddLabel(ElementName("Label18", i), QString::fromLatin1(headings[i]),
                              headingLefts[i], 1320, 855, 255, kCentre, LabelLook::Plain);
        label18[i]->setFont(ui::DefaultFont());  // not the text style
    }

    label14_[0] = AddLabel(
        ElementName("Label14", 0),
        QStringLiteral("#Tarvene without space for passageways  and exit of your workplace"), 360,
        1560, 5295, 900, kLeft);
    text1_ = AddTextBox(QStringLiteral("Text1"), 5760, 1560, 975, 390);
    // Labels 1..3 are the short unit words beside each box, filled by WriteUnitTexts.
    labels_[1] = AddLabel(LabelName(1), QString(), 6780, 1560, 330, 345, kCentre);
    text2_ = AddTextBox(QStringLiteral("Text2"), 7170, 1560, 975, 390);
    labels_[2] = AddLabel(LabelName(2), QString(), 8190, 1560, 330, 345, kCentre);
    text3_ = AddTextBox(QStringLiteral("Text3"), 8580, 1560, 975, 390);
    labels_[3] = AddLabel(LabelName(3), QString(), 9600, 1560, 330, 345, kCentre);
    // Each box is known to assistive technology by the heading above it.
    NameBy(text1_, label18[0]);
    NameBy(text2_, label18[1]);
    NameBy(text3_, label18[2]);

    // Label9..Label13 are the result slots CALCULATE fills, and Label16 is the per-employee
    // minimum. Labels 4..8 start with their own names as captions until Load() writes the unit
    // words.
    labels_[9] = AddLabel(LabelName(9), QString(), 5760, 2115, 2349, 345, kCentre);
    labels_[4] = AddLabel(LabelName(4), LabelName(4), 8372, 2115, 1575, 345, kCentre);
    label14_[1] = AddLabel(ElementName("Label14", 1), QStringLiteral("Area of your worksplace"),
                           360, 2640, 5295, 345, kLeft);
    labels_[10] = AddLabel(LabelName(10), QString(), 5760, 2640, 2349, 345, kCentre);
    // Label5 sits at top 2670 while its row uses 2640, so Px gives 178 against 176: two pixels
    // lower.
    labels_[5] = AddLabel(LabelName(5), LabelName(5), 8372, 2670, 1575, 345, kCentre);
    AddLabel(ElementName("Label15", 2), QStringLiteral("~Minimum tarvene must provide per employ"),
             360, 3390, 5295, 345, kLeft);
    labels_[16] = AddLabel(LabelName(16), QString(), 5760, 3390, 2349, 345, kCentre);
    labels_[6] = AddLabel(LabelName(6), LabelName(6), 8372, 3390, 1575, 345, kCentre);
    AddLabel(ElementName("Label15", 0), QStringLiteral("*Employee can do job in this workplace"),
             360, 4140, 5295, 345, kLeft);
    labels_[11] = AddLabel(LabelName(11), QString(), 5760, 4140, 2349, 345, kCentre);
    AddLabel(ElementName("Label15", 1), QStringLiteral("Employee"), 8372, 4140, 1575, 345, kCentre);
    AddLabel(ElementName("Label15", 3), QStringLiteral("*Area require per employ"), 360, 4860, 5295,
             345, kLeft);
    labels_[12] = AddLabel(LabelName(12), QString(), 5760, 4860, 2349, 345, kCentre);
    labels_[7] = AddLabel(LabelName(7), LabelName(7), 8372, 4860, 1575, 345, kCentre);
    AddLabel(ElementName("Label15", 4), QStringLiteral("*Area require for all employ"), 360, 5640,
             5295, 345, kLeft);
    labels_[13] = AddLabel(LabelName(13), QString(), 5760, 5640, 2349, 345, kCentre);
    labels_[8] = AddLabel(LabelName(8), LabelName(8), 8372, 5640, 1575, 345, kCentre);
    command1_ =
        AddCommand(QStringLiteral("Command1"), QStringLiteral("CALCULATE"), 5760, 6240, 2349, 345);

    label14_[7] = AddLabel(ElementName("Label14", 7), QStringLiteral("Notation"), 360, 7080, 4451,
                           345, kLeft);
    label14_[4] = AddLabel(ElementName("Label14", 4), QStringLiteral("# Known Value"), 360, 7440,
                           4451, 345, kLeft);
    label14_[5] = AddLabel(ElementName("Label14", 5), QStringLiteral("* Unknown Value"), 360, 7800,
                           4451, 345, kLeft);
    label14_[6] = AddLabel(ElementName("Label14", 6), QStringLiteral("~ Reference- Koruva"), 360,
                           8160, 4451, 345, kLeft);
    label14_[8] = AddLabel(ElementName("Label14", 8), QStringLiteral("Tarvene Calculator 1.00"),
                           360, 8520, 4451, 345, kLeft);
    // Label19 is the link to the employee window, drawn plain.
    label19_ = AddLabel(QStringLiteral("Label19"), QStringLiteral("Click here for Employee Basis"),
                        5114, 7080, 4811, 345, kLeft, LabelLook::Plain);
    label14_[10] =
        AddLabel(ElementName("Label14", 10), QStringLiteral("Double click here for Help"), 5114,
                 7440, 4811, 345, kLeft);
    label14_[10]->SetColours(ui::FromBgr(0x0080FF80), ui::FromBgr(0x00000080));
    // Qt delivers no mouse events to a disabled widget, so labels 10 and 9 take no clicks even
    // though the loop below connects them as well.
    label14_[10]->setEnabled(false);
    label14_[9] = AddLabel(ElementName("Label14", 9),
                           QStringLiteral("Double click here for More Information"), 5114, 7800,
                           4811, 345, kLeft);
    label14_[9]->SetColours(ui::FromBgr(0x0080FF80), palette().color(QPalette::Text));
    label14_[9]->setEnabled(false);
    label14_[11] = AddLabel(ElementName("Label14", 11), QStringLiteral("About Software"), 5114,
                            8160, 4811, 345, kLeft);

    // The two embedded documents lie exactly over the disabled labels 10 and 9.
    // More Information shows no picture, so the label beneath shows through;
    // Help's picture is set once the window is built (see below).
    ole2_ = new ui::DocumentContainer(this, QStringLiteral("OLE2"), HelpDocument(), QPixmap());
    // Made after the labels, and AddLabel lowers every label, so this container lies over label
    // 10.
    Place(ole2_, 5114, 7440, 4811, 345);
    ole1_ = new ui::DocumentContainer(this, QStringLiteral("OLE1"), MoreInformationDocument(),
                                      QPixmap());
    Place(ole1_, 5114, 7800, 4811, 345);

    // The unit box.
    AddLine(360, 270, 4800, 270, 0x00FF8080, 2);
    AddLine(360, 600, 4800, 600, 0x00FF8080, 2);
    AddLine(360, 255, 360, 600, 0x00FF8080, 2);
    AddLine(4800, 255, 4800, 600, 0x00FF8080, 2);
    AddLine(2040, 255, 2040, 600, 0x00FF8080, 2);
    AddLine(3405, 255, 3405, 600, 0x00FFC0C0, 2);

    // Tab order: Text1, Text2, Text3, the option group, Command1, OLE1, OLE2.
    setTabOrder(text1_, text2_);
    setTabOrder(text2_, text3_);
    setTabOrder(text3_, option1_);
    setTabOrder(option1_, option2_);
    setTabOrder(option2_, command1_);
    setTabOrder(command1_, ole1_);
    setTabOrder(ole1_, ole2_);
    KeepTabStopOnSelection(option1_, option2_);

    // Handlers.
    ui::OnUnitSelected(option1_, option2_, [this](UnitSystem unit) { WriteUnitTexts(unit); });
    connect(command1_, &QAbstractButton::clicked, this, [this] { Command1Click(); });
    ui::WarnWhenZero(text1_, QString::fromLatin1(kHeightWarning));
    ui::WarnWhenZero(text2_, QString::fromLatin1(kWidthWarning));
    ui::WarnWhenZero(text3_, QString::fromLatin1(kLengthWarning));
    // Connects each label14_ element (0, 1, 2 and 4..11) to Label14Click with its own index.
    // Copying index into element lets the lambda capture it, because a structured binding cannot
    // be captured before C++20.
    for (auto& [index, label] : label14_) {
        const int element = index;
        connect(label, &ui::Label::clicked, this, [this, element] { Label14Click(element); });
    }
    connect(label19_, &ui::Label::clicked, this, [this] { Label19Click(); });

    // Restored place and size of the client area.
    setGeometry(ui::Px(120), ui::Px(660), ui::Px(10590), ui::Px(9120));

    // Runs after every unit label exists, writing the captions for the selected unit.
    Load();
    // Text1 takes the first focus, at the head of the Tab order.
    text1_->setFocus();

    // Help shows its first slide, the background picture stretched over the
    // presentation's 4:3 extent of 7200 x 5400 twips, from its top-left corner.
    // Taken last: at start-up the picture is decoded while the window is built.
    ole2_->SetPresentation(
        PresentationStrip(Background(), TwipsSize(7200, 5400), TwipsSize(4811, 345)));
}

void Form1::ShowMaximizedAtStart() {
    // Show the window at its restored place and size (set by the constructor)
    // first, then maximize it: a window manager that gets a window already
    // maximized (icewm does this) takes the maximized rectangle as the one to
    // restore to.
    show();
    showMaximized();
}

// Lists both documents by file name, each with a function that reads the embedded document only
// when called.
QList<ui::FolderDocument> Form1::FolderDocuments() {
    QList<ui::FolderDocument> documents;
    for (const ui::EmbeddedDocument& document : {HelpDocument(), MoreInformationDocument()}) {
        // The lambda captures the document by value, so it stays valid after the loop's temporary
        // initializer list is gone.
        documents.append(
            {document.fileName, [document] { return ui::ReadEmbedded(document, nullptr); }});
    }
    return documents;
}

// Returns whatever employeeWindow_ holds; only Label19Click() fills it.
Form2* Form1::EmployeeWindow() const {
    return employeeWindow_.data();
}

void Form1::WriteUnitTexts(UnitSystem unit) {
    const UnitCaptions captions = CaptionsFor(unit);
    const QString length = QString::fromUtf8(captions.lengthShort);
    const QString volume = QString::fromUtf8(captions.volume);
    const QString area = QString::fromUtf8(captions.area);
    // Writes nine labels. Label1..Label3 get the short length word, Label4 and Label6 the volume
    // word, and Label5, Label7 and Label8 the area word. Label16 gets the minimum text, such as
    // NumberText(388.4613) for feet.
    ui::WriteCaptions({labels_[1], labels_[2], labels_[3], labels_[4], labels_[5], labels_[6],
                       labels_[7], labels_[8], labels_[16]},
                      {length, length, length, volume, area, volume, area, area,
                       QString::fromStdString(PerEmployeeVolumeText(unit))});
}

void Form1::Load() {
    if (const auto unit = ui::SelectedUnit(option1_, option2_)) WriteUnitTexts(*unit);
}

// Unlike Form2, the optional unit is passed on as it is, so RoomCalculation decides what happens
// when no unit is selected.
void Form1::Command1Click() {
    const RoomResults results =
        RoomCalculation(text1_->text().toStdString(), text2_->text().toStdString(),
                        text3_->text().toStdString(), ui::SelectedUnit(option1_, option2_));
    ui::ShowResults(results.texts, {labels_[9], labels_[10], labels_[11], labels_[12], labels_[13]},
                    results.fault);
}

void Form1::Label14Click(int /*index*/) {
    ui::ShowAboutMessage();
}

// Makes the employee window on the first click and whenever employeeWindow_ is empty again. Later
// clicks reuse it, and ShowFromLink leaves its contents as they are.
void Form1::Label19Click() {
    if (!employeeWindow_) employeeWindow_ = new Form2();
    employeeWindow_->ShowFromLink();
}

}  // namespace tarvene
