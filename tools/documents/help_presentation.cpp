/*
 * Writes the program's help as a flat OpenDocument presentation: one XML file holding the styles,
 * the seven slides, and the pictures embedded as base64. Slides collects page and shape XML in
 * call order, which is also the reading order, and places every shape in slide inches through Box
 * and Num. Page must be called before any shape so that a draw:page is open, and Document wraps
 * the collected XML and closes the last page. WriteHelpPresentation reads the background JPEG,
 * builds the slides (background, three drawn pictures, a cells-versus-top-view slide, the floor
 * plan, a closing slide) and returns an empty string on success or an error text.
 */
#include "help_presentation.h"

#include <QBuffer>
#include <QFile>
#include <QPointF>
#include <QRectF>
#include <algorithm>
#include <cmath>

#include "slide_pictures.h"

namespace {

// Every place and size on a slide is in inches; the slide is 10 x 7.5.
constexpr double kSlideWidth = 10;
// Must agree with the 10in x 7.5in page size of PM1 in kStyles, since kWholeSlide stretches
// pictures to this size.
constexpr double kSlideHeight = 7.5;

// The footer placed at the bottom right of slides 5 and 6 in the right-aligned PPrepared style.
const char* const kPrepared = "Prepared by the Tarvene Calculator team";

// Styles: graphic styles gr*, paragraph styles P*, page styles dp*.
const char* const kStyles = R"(
<style:page-layout style:name="PM1">
 <style:page-layout-properties fo:margin-top="0in" fo:margin-bottom="0in" fo:margin-left="0in"
  fo:margin-right="0in" fo:page-width="10in" fo:page-height="7.5in" style:print-orientation="landscape"/>
</style:page-layout>
<style:style style:name="dp1" style:family="drawing-page">
 <style:drawing-page-properties draw:fill="solid" draw:fill-color="#ffffff" presentation:visibility="visible"/>
</style:style>
<style:style style:name="dp2" style:family="drawing-page">
 <style:drawing-page-properties draw:fill="solid" draw:fill-color="#f3f8fc" presentation:visibility="visible"/>
</style:style>
<style:style style:name="dp3" style:family="drawing-page">
 <style:drawing-page-properties draw:fill="solid" draw:fill-color="#1f3864" presentation:visibility="visible"/>
</style:style>
<style:style style:name="grImage" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="none"/>
</style:style>
<style:style style:name="grText" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="none" draw:auto-grow-height="false"
  draw:textarea-vertical-align="middle" fo:padding-top="0in" fo:padding-bottom="0in"
  fo:padding-left="0in" fo:padding-right="0in" fo:wrap-option="wrap"/>
</style:style>
<style:style style:name="grArrow" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#a84300" svg:stroke-width="0.01in"
  draw:fill="solid" draw:fill-color="#e07b24"/>
</style:style>
<style:style style:name="grKey" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#7f8c9a" svg:stroke-width="0.01in"
  draw:fill="solid" draw:fill-color="#ffffff"/>
</style:style>
<style:style style:name="grCell" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#6e7682" svg:stroke-width="0.015in"
  draw:fill="solid" draw:fill-color="#d9dde3"/>
</style:style>
<style:style style:name="grCellGreen" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#1d6b34" svg:stroke-width="0.025in"
  draw:fill="solid" draw:fill-color="#2e9e4f"/>
</style:style>
<style:style style:name="grWall" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#37404c" svg:stroke-width="0.05in"
  draw:fill="solid" draw:fill-color="#ffffff"/>
</style:style>
<style:style style:name="grRoom" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#37404c" svg:stroke-width="0.025in"
  draw:fill="solid" draw:fill-color="#eef2f6"/>
</style:style>
<style:style style:name="grCorridor" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#dfe5ec"/>
</style:style>
<style:style style:name="grDoor" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#dfe5ec"/>
</style:style>
<style:style style:name="grDesk" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#9aa8b8" svg:stroke-width="0.01in"
  draw:fill="solid" draw:fill-color="#d5dee8"/>
</style:style>
<style:style style:name="grExit" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#2e9e4f"/>
</style:style>
<style:style style:name="grNoExit" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#c0392b"/>
</style:style>
<style:style style:name="grMeasure" style:family="graphic">
 <style:graphic-properties draw:stroke="solid" svg:stroke-color="#1f3864" svg:stroke-width="0.015in"
  draw:marker-start="Arrow" draw:marker-start-width="0.12in" draw:marker-end="Arrow"
  draw:marker-end-width="0.12in"/>
</style:style>
<style:style style:name="grRule" style:family="graphic">
 <style:graphic-properties draw:stroke="none" draw:fill="solid" draw:fill-color="#8fb3d9"/>
</style:style>
<style:style style:name="PTitle" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Calibri" fo:font-family="Calibri" fo:font-size="40pt"
  fo:font-weight="bold" fo:color="#1f3864"/>
</style:style>
<style:style style:name="PHeading" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Calibri" fo:font-family="Calibri" fo:font-size="26pt"
  fo:font-weight="bold" fo:color="#1f3864"/>
</style:style>
<style:style style:name="PCaption" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Calibri" fo:font-family="Calibri" fo:font-size="22pt"
  fo:font-weight="bold" fo:color="#3b4a5c"/>
</style:style>
<style:style style:name="PPrepared" style:family="paragraph">
 <style:paragraph-properties fo:text-align="end"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="11pt"
  fo:font-style="italic" fo:color="#5d6b7a"/>
</style:style>
<style:style style:name="PExit" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="14pt"
  fo:font-weight="bold" fo:color="#1f7a3a"/>
</style:style>
<style:style style:name="PNoExit" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="14pt"
  fo:font-weight="bold" fo:color="#c0392b"/>
</style:style>
<style:style style:name="PKeyExit" style:family="paragraph">
 <style:paragraph-properties fo:text-align="start"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="12pt"
  fo:font-weight="bold" fo:color="#1f7a3a"/>
</style:style>
<style:style style:name="PKeyNoExit" style:family="paragraph">
 <style:paragraph-properties fo:text-align="start"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="12pt"
  fo:font-weight="bold" fo:color="#c0392b"/>
</style:style>
<style:style style:name="PNote" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="13pt"
  fo:color="#1f3864"/>
</style:style>
<style:style style:name="PNoteLeft" style:family="paragraph">
 <style:paragraph-properties fo:text-align="start"/>
 <style:text-properties style:font-name="Arial" fo:font-family="Arial" fo:font-size="13pt"
  fo:color="#1f3864"/>
</style:style>
<style:style style:name="PEnd" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Calibri" fo:font-family="Calibri" fo:font-size="54pt"
  fo:font-weight="bold" fo:color="#ffffff"/>
</style:style>
<style:style style:name="PThanks" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Calibri" fo:font-family="Calibri" fo:font-size="36pt"
  fo:color="#cfe3f7"/>
</style:style>
<style:style style:name="PEsc" style:family="paragraph">
 <style:paragraph-properties fo:text-align="center"/>
 <style:text-properties style:font-name="Calibri" fo:font-family="Calibri" fo:font-size="24pt"
  fo:color="#f6d776"/>
</style:style>
)";

// Three decimals and the unit, e.g. 0.35 becomes "0.350in"; every coordinate written goes through
// here.
QString Num(double inches) {
    return QString::number(inches, 'f', 3) + "in";
}

// Markup characters are escaped first; then leading blanks become one text:s element with their
// count, so " NO EXIT" is written as <text:s text:c="1"/>NO EXIT. Blanks later in the text are
// left as they are.
QString Escape(const QString& text) {
    QString out = text.toHtmlEscaped();
    // Blanks at the start of a paragraph would be dropped by the reader.
    int lead = 0;
    while (lead < out.size() && out[lead] == ' ') ++lead;
    if (lead > 0) out = QString("<text:s text:c=\"%1\"/>").arg(lead) + out.mid(lead);
    return out;
}

// The slides as ODF drawing elements, written top to bottom in the order in
// which the texts are to be read.
class Slides {
public:
    // Numbers slides from 1; each call closes the page before it, and the last page stays open
    // until Document closes it.
    void Page(const QString& style) {
        if (open_) xml_ += "</draw:page>\n";
        ++count_;
        xml_ += QString(
                    "<draw:page draw:name=\"Slide %1\" draw:master-page-name=\"Help\" "
                    "draw:style-name=\"%2\">\n")
                    .arg(count_)
                    .arg(style);
        open_ = true;
    }

    // fileBytes is a whole encoded file (PNG or JPEG); base64 is plain ASCII, so reading it as
    // Latin-1 keeps it exact.
    void Image(const QRectF& r, const QByteArray& fileBytes) {
        xml_ += QString(
                    "<draw:frame draw:style-name=\"grImage\" %1><draw:image>"
                    "<office:binary-data>%2</office:binary-data></draw:image></draw:frame>\n")
                    .arg(Box(r), QString::fromLatin1(fileBytes.toBase64()));
    }

    // A fixed-size frame holding one paragraph in the given P* style; grText turns off auto-grow
    // and centres the text vertically.
    void Text(const QRectF& r, const QString& paragraphStyle, const QString& text) {
        xml_ += QString(
                    "<draw:frame draw:style-name=\"grText\" %1><draw:text-box>"
                    "<text:p text:style-name=\"%2\">%3</text:p></draw:text-box></draw:frame>\n")
                    .arg(Box(r), paragraphStyle, Escape(text));
    }

    // An outline and fill from one of the gr* graphic styles.
    void Rect(const QRectF& r, const QString& style) {
        xml_ += QString("<draw:rect draw:style-name=\"%1\" %2/>\n").arg(style, Box(r));
    }

    // Endpoints are absolute slide inches; with grMeasure the line gets an arrowhead at each end.
    void Line(QPointF a, QPointF b, const QString& style) {
        xml_ += QString(
                    "<draw:connector draw:style-name=\"%1\" draw:type=\"line\" svg:x1=\"%2\" "
                    "svg:y1=\"%3\" svg:x2=\"%4\" svg:y2=\"%5\"/>\n")
                    .arg(style, Num(a.x()), Num(a.y()), Num(b.x()), Num(b.y()));
    }

    // A block arrow pointing down: a shaft half as wide as `r` and a head of
    // about 0.4 inch, whatever the arrow's length. The shape's two values are
    // where the head begins (down from the top) and where the shaft begins
    // (in from the left), in 1/21600 of the shape.
    void DownArrow(const QRectF& r) {
        // With a 0.9 in arrow the head is 0.4, giving 21600 x (1 - 0.4 / 0.9) = 12000; with a 0.5
        // in arrow the head is capped at half, 0.25, giving 10800. The 5400 puts the shaft a
        // quarter in from the left.
        const double head = std::min(0.4, r.height() / 2);
        xml_ += QString(
                    "<draw:custom-shape draw:style-name=\"grArrow\" %1>"
                    "<draw:enhanced-geometry draw:type=\"down-arrow\" "
                    "draw:modifiers=\"%2 5400\"/></draw:custom-shape>\n")
                    .arg(Box(r))
                    .arg(std::lround(21600 * (1 - head / r.height())));
    }

    // The closing </draw:page> after %2 ends the page that Page left open. Both markers are
    // replaced in one arg call, so a % sequence inside the slide XML is not taken for a marker.
    QString Document() const {
        return QString(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:dc="http://purl.org/dc/elements/1.1/"
 xmlns:meta="urn:oasis:names:tc:opendocument:xmlns:meta:1.0"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:presentation="urn:oasis:names:tc:opendocument:xmlns:presentation:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
<office:meta><dc:title>Tarvene Calculator Help</dc:title></office:meta>
<office:font-face-decls>
 <style:font-face style:name="Calibri" svg:font-family="Calibri" style:font-family-generic="swiss"/>
 <style:font-face style:name="Arial" svg:font-family="Arial" style:font-family-generic="swiss"/>
</office:font-face-decls>
<office:styles>
 <draw:marker draw:name="Arrow" svg:viewBox="0 0 20 30" svg:d="M10 0l-10 30h20z"/>
</office:styles>
<office:automatic-styles>%1</office:automatic-styles>
<office:master-styles>
 <style:master-page style:name="Help" style:page-layout-name="PM1" draw:style-name="dp1"/>
</office:master-styles>
<office:body><office:presentation>
%2</draw:page>
<presentation:settings presentation:full-screen="true" presentation:endless="false"/>
</office:presentation></office:body></office:document>
)")
            .arg(QString::fromLatin1(kStyles), xml_);
    }

private:
    // The position and size attributes shared by frames, rectangles and the arrow.
    static QString Box(const QRectF& r) {
        return QString("svg:x=\"%1\" svg:y=\"%2\" svg:width=\"%3\" svg:height=\"%4\"")
            .arg(Num(r.x()), Num(r.y()), Num(r.width()), Num(r.height()));
    }

    // Pages and shapes in the order of the calls; later shapes are painted over earlier ones.
    QString xml_;
    // The number given to the next page's draw:name.
    int count_ = 0;
    // Whether a page has been opened and not yet closed.
    bool open_ = false;
};

// The QBuffer writes into bytes, so the array returned holds a whole PNG file, ready for Image.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A point of a picture drawn over `r`, in slide inches.
QPointF OnSlide(const QRectF& r, const QImage& image, QPointF pixel) {
    // Scales a pixel to the picture's frame; e.g. pixel x 512 of a 1024-px-wide picture over the
    // 10 in slide lands at 5 in.
    return {r.x() + pixel.x() * r.width() / image.width(),
            r.y() + pixel.y() * r.height() / image.height()};
}

const QRectF kWholeSlide(0, 0, kSlideWidth, kSlideHeight);
// The title band, from 0.3 to 1.15 in down.
const QRectF kTitle(0.5, 0.3, 9.0, 0.85);

// The picture covers the whole slide and the title is drawn over it; with arrow set, a 0.6 in-wide
// arrow centred on the picture's blockTop runs from under the title down to 0.08 in above that
// point.
void PictureSlide(Slides& s, const SlidePicture& picture, const QString& title, bool arrow) {
    s.Page("dp1");
    s.Image(kWholeSlide, Png(picture.image));
    s.Text(kTitle, "PTitle", title);
    if (arrow) {
        const QPointF top = OnSlide(kWholeSlide, picture.image, picture.blockTop);
        // 1.15 + 0.1 = 1.25 in, just under the title band.
        const double start = kTitle.bottom() + 0.1;
        s.DownArrow(QRectF(top.x() - 0.3, start, 0.6, top.y() - 0.08 - start));
    }
}

// The Area per Employee plan: three work rooms above a corridor, seen from
// above, with the exits, the wall without exits and the distance rules.
void FloorPlanSlide(Slides& s) {
    s.Page("dp2");
    s.Text(QRectF(2.2, 0.3, 5.6, 0.8), "PHeading", "Area per Employee");

    // The plan spans 1 to 8 in across and 1.6 to 5.6 in down; the corridor is the band from 4.85
    // down, and each of the three rooms is 7 / 3 in wide, about 2.33.
    const double left = 1.0, right = 8.0, top = 1.6, bottom = 5.6;
    const double corridorTop = 4.85;
    const double roomWidth = (right - left) / 3;
    // The wall goes first, the corridor over it, then the rooms, because shapes written later are
    // painted on top.
    s.Rect(QRectF(left, top, right - left, bottom - top), "grWall");
    s.Rect(QRectF(left, corridorTop, right - left, bottom - corridorTop), "grCorridor");
    for (int i = 0; i < 3; ++i) {
        const double roomLeft = left + i * roomWidth;
        s.Rect(QRectF(roomLeft, top, roomWidth, corridorTop - top), "grRoom");
        // Two rows of two 0.65 x 0.42 in desks in each room.
        for (double y : {2.45, 3.45}) {
            for (double x : {0.3, 1.38}) s.Rect(QRectF(roomLeft + x, y, 0.65, 0.42), "grDesk");
        }
        // The door of each room onto the corridor.
        const double door = roomLeft + roomWidth / 2;
        // A 0.7 in strip straddling the room's lower edge; grDoor has the corridor's fill, so it
        // breaks the room's outline where the door is.
        s.Rect(QRectF(door - 0.35, corridorTop - 0.04, 0.7, 0.08), "grDoor");
    }
    for (int i = 0; i < 3; ++i) {
        // Each exit is centred on its room along the top wall; for the first room x = 1 + 0.5 x
        // 2.33, about 2.17 in.
        const double x = left + (i + 0.5) * roomWidth;
        s.Rect(QRectF(x - 0.4, top - 0.05, 0.8, 0.1), "grExit");
        s.Text(QRectF(x - 0.6, top + 0.15, 1.2, 0.35), "PExit", "EXIT");
    }
    // Four red marks along the bottom wall at 1.5, 2.5, 6.5 and 7.5 in, two at each end.
    for (double x : {left + 0.5, left + 1.5, right - 1.5, right - 0.5}) {
        s.Rect(QRectF(x - 0.035, bottom - 0.16, 0.07, 0.32), "grNoExit");
    }
    // The leading blank survives because Escape turns it into a text:s element.
    s.Text(QRectF(left + 2.2, bottom - 0.5, right - left - 4.4, 0.35), "PNoExit", " NO EXIT");

    // A 2.6 in measure under the plan with its note below.
    s.Line({left, bottom + 0.35}, {left + 2.6, bottom + 0.35}, "grMeasure");
    s.Text(QRectF(left - 0.3, bottom + 0.45, 3.2, 0.35), "PNote", "No Longer than 50ft (16.67m)");
    // The vertical measures stand 0.3 in right of the plan: one over the rooms' depth, one over
    // the corridor.
    s.Line({right + 0.3, top}, {right + 0.3, corridorTop - 0.05}, "grMeasure");
    s.Text(QRectF(right + 0.45, (top + corridorTop) / 2 - 0.45, 1.45, 0.9), "PNoteLeft",
           "No Longer than 200ft");
    s.Line({right + 0.3, corridorTop + 0.05}, {right + 0.3, bottom}, "grMeasure");
    s.Text(QRectF(right + 0.45, corridorTop + 0.05, 1.45, 0.7), "PNoteLeft",
           "44inch or minimum 3ft");

    // The key.
    s.Rect(QRectF(0.25, 0.25, 1.7, 0.95), "grKey");
    // The key repeats the plan's exit and no-exit marks beside their labels.
    s.Rect(QRectF(0.4, 0.45, 0.5, 0.1), "grExit");
    s.Text(QRectF(1.05, 0.35, 0.85, 0.3), "PKeyExit", "EXIT");
    s.Rect(QRectF(0.615, 0.75, 0.07, 0.33), "grNoExit");
    s.Text(QRectF(1.05, 0.77, 0.85, 0.3), "PKeyNoExit", "NO EXIT");

    // Bottom right, just inside the 7.5 in slide height.
    s.Text(QRectF(4.9, 6.85, 4.8, 0.35), "PPrepared", kPrepared);
}

}  // namespace

// An empty QString means success; otherwise the text names the file that could not be read or
// written.
QString WriteHelpPresentation(const QString& backgroundJpeg, const QString& fodpPath) {
    QFile background(backgroundJpeg);
    // Nothing is written if the background cannot be read.
    if (!background.open(QIODevice::ReadOnly)) return "cannot read " + backgroundJpeg;
    const QByteArray jpeg = background.readAll();

    Slides s;
    // 1: the windows' background picture, stretched over the slide.
    s.Page("dp1");
    // Slide 1 embeds the JPEG bytes as read, without re-encoding.
    s.Image(kWholeSlide, jpeg);

    // Slides 2 to 4; only the third has an arrow pointing at the block.
    PictureSlide(s, DrawWorkplace(), "Workplace", false);
    PictureSlide(s, DrawSeeThrough(), "Tarvene", false);
    PictureSlide(s, DrawCells(1024, 768), "Tarvene per Employee", true);

    // 5: the room in cells on the left, the same floor from above on the right.
    s.Page("dp2");
    // A narrower rendering of the same picture for the left half of slide 5.
    const SlidePicture half = DrawCells(598, 768);
    // Keeps the picture's aspect: 4.55 x 768 / 598 is about 5.84 in tall, so it ends near 6.99 in.
    const QRectF picture(0.35, 1.15, 4.55, 4.55 * 768 / 598);
    s.Image(picture, Png(half.image));
    s.Text(QRectF(0.2, 0.2, 4.85, 0.6), "PHeading", "Tarvene per Employee");
    const QPointF blockTop = OnSlide(picture, half.image, half.blockTop);
    // The arrow starts 0.05 in under the heading, which ends at 0.8 in, and stops 0.06 in above
    // the block.
    s.DownArrow(QRectF(blockTop.x() - 0.22, 0.85, 0.44, blockTop.y() - 0.06 - 0.85));
    s.Text(QRectF(5.15, 0.2, 4.6, 0.6), "PHeading", "Area per Employee");
    // Centred at 7.23 + 0.22 = 7.45 in, the middle of the grid, and ending at 1.75 in, 0.2 above
    // the grid.
    s.DownArrow(QRectF(7.23, 0.85, 0.44, 0.9));
    // Five columns by four rows of 0.8 in cells: 5.45 to 9.45 in across and 1.95 to 5.15 in down.
    const double cell = 0.8, gridLeft = 5.45, gridTop = 1.95;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // The green cell lies where the block stands: fourth column, the
            // second row from the front (the front is at the bottom).
            const bool green = col == 3 && row == 2;
            // The row index grows downwards, so row 2 is the second row up from the bottom.
            s.Rect(QRectF(gridLeft + col * cell, gridTop + row * cell, cell, cell),
                   green ? "grCellGreen" : "grCell");
        }
    }
    // 0.2 in under the grid's bottom at 5.15 in.
    s.Text(QRectF(5.15, gridTop + 4 * cell + 0.2, 4.6, 0.5), "PCaption", "Top View (Ground)");
    s.Text(QRectF(4.9, 6.85, 4.8, 0.35), "PPrepared", kPrepared);

    FloorPlanSlide(s);

    // 7: the closing slide.
    s.Page("dp3");
    s.Text(QRectF(0.5, 2.0, 9.0, 1.1), "PEnd", "End of Help");
    // A thin rule in the gap between "End of Help" (ending at 3.1 in) and the thanks line
    // (starting at 3.5 in).
    s.Rect(QRectF(3.0, 3.29, 4.0, 0.025), "grRule");
    s.Text(QRectF(0.5, 3.5, 9.0, 0.8), "PThanks", "Thanks for Joining");
    s.Text(QRectF(0.5, 4.7, 9.0, 0.6), "PEsc", QString::fromUtf8("Press \u201CEsc\u201D for Exit"));

    QFile out(fodpPath);
    // Truncate, so a shorter document leaves no tail of an older file behind.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return "cannot write " + fodpPath;
    out.write(s.Document().toUtf8());
    // A failed write shows in the file's error state, which is checked after writing.
    return out.error() == QFileDevice::NoError ? QString() : "cannot write " + fodpPath;
}
