/*
 * Renders the More Information document as a landscape PDF, one page for each entry of kPages.
 * WriteMoreInformation sets up a QPdfWriter so that one point equals kUnit device units and fixes
 * the page at 720 x 540 points, then has DrawPage paint each page in order on one painter.
 * DrawPage paints the navy title band, the green rule, the header and the footer with the page
 * number, then lays out the page's HTML with the shared style sheet inside kBody. A page whose
 * text is taller than the body throws a QString; WriteMoreInformation catches it, ends the painter
 * and returns it as the error text.
 */
#include "more_information.h"

#include <QAbstractTextDocumentLayout>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextDocument>
#include <array>

namespace {

// Page geometry in points. The writer draws at ten units to the point, so that
// text is laid out finely; every length below is in points and scaled by kUnit.
// Lengths in the HTML are CSS pixels (3/4 point), which the layout scales itself.
constexpr double kUnit = 10;
// With the 720 x 540 point page, the ten-unit scale gives device coordinates from 0 to 7200 across
// and 0 to 5400 down.
constexpr double kPageWidth = 720;
constexpr double kPageHeight = 540;
constexpr double kBandHeight = 64;
// The body rectangle leaves 42-point side margins, so it is 720 - 84 = 636 points wide. It starts
// at 86, which is 18 points below the green rule that ends at 68. It ends at 86 + 412 = 498, which
// is 8 points above the footer line at 506.
const QRectF kBody(42, 86, kPageWidth - 84, 412);

const QColor kNavy(0x1f, 0x38, 0x64);
const QColor kGreen(0x2e, 0x9e, 0x4f);
// The same family is used for the painted band and footer texts and as the document's default
// font, so the overflow check measures with the font that is actually drawn.
const char* const kFont = "Carlito";

const char* const kStyleSheet = R"(
body { color: #1d2733; }
/* Carlito spaces its lines widely; close them up a little. */
p, li, td { line-height: 90%; }
h2 { font-size: 15pt; color: #1f3864; margin-top: 8px; margin-bottom: 3px; }
h3 { font-size: 12.5pt; color: #1f3864; margin-top: 6px; margin-bottom: 2px; }
p { margin-top: 0px; margin-bottom: 5px; }
li { margin-bottom: 3px; }
.lead { font-size: 13pt; }
.small { font-size: 10.5pt; color: #4a5766; }
.formula { color: #1f3864; font-weight: bold; }
th { background-color: #1f3864; color: #ffffff; text-align: left; }
.odd { background-color: #f0f5fa; }
)";

// Holds the title, which is painted in the band, and the HTML, which is laid out in the body. Both
// point to static string literals.
struct Page {
    const char* title;
    const char* html;
};

// The order of the entries is the page order, and their count is the total in the "Page n of m"
// footer. Each HTML text has to fit within 412 points of height; otherwise DrawPage throws and no
// PDF is reported as written.
const std::array<Page, 4> kPages{{
    {"Air space for every employee", R"(
<p class="lead">Tarvene Calculator works out how many people a work room can hold when every
employee is to have a minimum of air around them, and how much floor that takes.
<b>Tarvene</b> is the program's word for this air space: the volume of the room.</p>

<table width="100%" cellpadding="9" cellspacing="0" bgcolor="#e8f5ec"
 style="border-style: solid; border-width: 1px; border-color: #2e9e4f;"><tr><td>
<span style="font-size: 14pt; color: #1f6b36;"><b>The rule:</b> every employee needs at least
<b>11 cubic meters</b> of air space. Working in feet, this is <b>388.4613 cubic feet</b>.</span>
</td></tr></table>

<h2>What the minimum means</h2>
<p>The air in a room is its volume: height &#215; width &#215; length. A room 3 m high, 4 m wide
and 5 m long holds 60 cubic meters of air. That is enough for 60 &#247; 11 = 5.45 employees:
the room is large enough for five people, not for six.</p>
<p>The air fills the whole height of the room, so a higher room needs less floor for each
person. Under a 3 m ceiling every employee needs 11 &#247; 3 = 3.67 square meters of floor;
under a 4 m ceiling only 11 &#247; 4 = 2.75 square meters.</p>

<h2>Measure the room empty</h2>
<p>Type the dimensions of the room as it stands empty: the clear inside height, width and length.
Do not count the space that has to stay free for passageways and exits; the first row of the
main window says so: <i>&#8220;Tarvene without space for passageways and exit of your
workplace&#8221;</i>. If a walkway runs along one wall, take its width off the room's width
before you type it.</p>

<h2>The signs in the windows</h2>
<table cellpadding="3" cellspacing="0">
<tr><td width="34"><b style="font-size: 14pt; color: #1f3864;">#</b></td>
<td><b>Known value</b> &#8211; a value you type in, such as the height of the room.</td></tr>
<tr><td><b style="font-size: 14pt; color: #1f3864;">*</b></td>
<td><b>Unknown value</b> &#8211; a value the program works out for you.</td></tr>
<tr><td><b style="font-size: 14pt; color: #1f3864;">~</b></td>
<td><b>Reference</b> &#8211; the fixed minimum of 11 cubic meters (388.4613 cubic feet) per
employee that the results rest on.</td></tr>
</table>
)"},

    {"How each result is calculated", R"(
<p>Both windows calculate when you press <b>CALCULATE</b>, from what the boxes hold at that
moment. H, W and L are the height, width and length you type, N the number of employees.
Working in feet, 388.4613 takes the place of 11.</p>

<h2>Main window &#8211; Tarvene Calculator</h2>
<table width="100%" cellpadding="4" cellspacing="0">
<tr><th width="36%">Result</th><th width="30%">How it is calculated</th>
<th>Example: H 3, W 4, L 5 in meters</th></tr>
<tr><td>Volume of the room</td><td class="formula">H &#215; W &#215; L</td>
<td>60 cubic meter</td></tr>
<tr class="odd"><td>Area of the floor</td><td class="formula">W &#215; L</td>
<td>20 meter square</td></tr>
<tr><td>Employees the room can hold</td><td class="formula">volume &#247; 11</td>
<td>5.45454545454545 Employee</td></tr>
<tr class="odd"><td>Area per employee</td><td class="formula">11 &#247; H</td>
<td>3.66666666666667 meter square</td></tr>
<tr><td>Area for all employees</td><td class="formula">employees &#215; area per employee</td>
<td>20 meter square</td></tr>
</table>
<p class="small">The number of employees is not rounded: it keeps its fraction. 5.45 means the room
is large enough for five employees; a sixth would have less than the minimum. The area for all
employees comes out as the floor area, now and then differing in the last digit.</p>

<h2>Employee window &#8211; Employ Basis</h2>
<table width="100%" cellpadding="4" cellspacing="0">
<tr><th width="36%">Result</th><th width="30%">How it is calculated</th>
<th>Example: N 10, H 2 in meters</th></tr>
<tr><td>Volume these employees require</td><td class="formula">N &#215; 11</td>
<td>110 cubic meter</td></tr>
<tr class="odd"><td>Area per employee</td><td class="formula">11 &#247; H</td>
<td>5.5 meter square</td></tr>
<tr><td>Area for all employees</td><td class="formula">N &#215; 11 &#247; H</td>
<td>55 meter square</td></tr>
</table>

<p class="small" style="margin-top: 10px;"><b>How numbers are shown:</b> up to 15 significant
digits, no trailing zeros, a point as the decimal sign. Very large and very small numbers carry a
power of ten: 1.5E+20 is 1.5 &#215; 10<sup>20</sup>, and 1.5E-07 is 0.00000015.</p>
)"},

    {"Using the two windows", R"(
<table width="100%" cellspacing="0" cellpadding="0"><tr>
<td width="49%" valign="top">
<h2>Main window</h2>
<ol>
<li>Under <b>Select Unit</b>, choose <b>meter</b> or <b>foot</b>.</li>
<li>Type the room's <b>Height</b>, <b>Width</b> and <b>Length</b> into the three boxes.
Use a point for decimals, as in 2.75.</li>
<li>Press <b>CALCULATE</b>. The volume, the floor area, the number of employees, the area per
employee and the area for all employees appear.</li>
</ol>
<h3>Also on the main window</h3>
<ul>
<li><b>Click here for Employee Basis</b> opens the second window. The main window stays in use
beside it.</li>
<li>Double click the green area <b>Double click here for Help</b> for the Help slides. Press Esc
to end the slide show.</li>
<li>Double click the green area <b>Double click here for More Information</b> to open this
document.</li>
<li>Click <b>About Software</b> to see who made the program and how to reach them.</li>
</ul>
</td>
<td width="2%"></td>
<td width="49%" valign="top">
<h2>Employee window</h2>
<ol>
<li>Choose <b>meter</b> or <b>foot</b>.</li>
<li>Type the number of employees at <b>#Extent of Employee</b> and the room's height at
<b>#Press the height of your workplace</b>.</li>
<li>Press <b>CALCULATE</b>. The volume these employees require, the area per employee and the
area for all of them appear.</li>
</ol>
<p>Click the heading <b>EMPLOYEE BASIS</b> for the About message. Each window keeps its own unit:
the employee window starts in meters every time it opens.</p>
</td></tr></table>

<table width="100%" cellpadding="9" cellspacing="0" bgcolor="#eaf1f9"
 style="border-style: solid; border-width: 1px; border-color: #8fb3d9;"><tr><td>
<h3 style="margin-top: 0px;">Meters or feet</h3>
<p style="margin-bottom: 0px;">The unit you choose changes only the words beside the boxes and
results (m or ft, cubic meter or cubic foot, meter square or foot square) and the minimum shown
(11 or 388.4613). The numbers you typed are <b>not converted</b>, and the results already on
the screen stay as they are. Type every dimension in the chosen unit, then press
<b>CALCULATE</b> again to calculate in it.</p>
</td></tr></table>
)"},

    {"Warnings and messages", R"(
<table width="100%" cellspacing="0" cellpadding="0"><tr>
<td width="55%" valign="top">
<h3 style="margin-top: 0px;">A warning while you type</h3>
<p>After every change in an input box the program reads the box. When it reads as zero, a
message asks you to type the actual value. A box reads as zero when it is empty, holds 0, or
does not begin with a number: a word or a symbol.</p>
<p>The message is advice only. Click OK and go on typing; your text stays as you left it. It can
appear in the middle of a number: typing 0.5 shows it after &#8220;0&#8221; and after
&#8220;0.&#8221;. Just keep typing.</p>
</td>
<td width="3%"></td>
<td valign="top">
<table width="100%" cellpadding="4" cellspacing="0">
<tr><th>You type</th><th>The box reads</th><th>Warning</th></tr>
<tr><td>12</td><td>12</td><td>no</td></tr>
<tr class="odd"><td>0 &#160; or &#160; 0.</td><td>0</td><td><b>yes</b></td></tr>
<tr><td>(nothing)</td><td>0</td><td><b>yes</b></td></tr>
<tr class="odd"><td>abc &#160; or &#160; ?</td><td>0</td><td><b>yes</b></td></tr>
<tr><td>5m</td><td>5</td><td>no</td></tr>
<tr class="odd"><td>-5</td><td>-5</td><td>no</td></tr>
</table>
</td></tr></table>

<h3>Negative numbers</h3>
<p>Negative numbers are accepted without a warning and calculated as typed; a negative height
gives negative areas. No room has negative sides, so check the signs when a result looks
strange.</p>

<h3>A height of zero</h3>
<p>The areas per employee are the minimum volume divided by the height. With a height of zero
(an empty box counts as zero) they cannot be calculated. The main window still shows the volume
and the floor area, the employee window the volume required; then a message says that the rest
could not be calculated, and those results keep what they showed before. Type the height and
press CALCULATE again.</p>

<h3>Results too large to calculate</h3>
<p>Numbers far beyond any room (above about 1.8 &#215; 10<sup>308</sup>), or a height
extremely close to zero, give results too large to calculate. The calculation then stops with a
message; the results it had already shown keep their new values, the others stay as they
were.</p>

<table width="100%" cellpadding="9" cellspacing="0" bgcolor="#fdf3e3"
 style="border-style: solid; border-width: 1px; border-color: #e0a44a;"><tr><td>
<b>Results belong to the last CALCULATE.</b> Changing a number or the unit does not change the
results on the screen. After a warning or a message, check the boxes and press CALCULATE
again.</td></tr></table>
)"},
}};

// Converts a rectangle given in points to device units. For example, Pt(0, 0, 720, 64) becomes 0,
// 0, 7200, 640, which is the full-width title band.
QRectF Pt(double x, double y, double w, double h) {
    return {x * kUnit, y * kUnit, w * kUnit, h * kUnit};
}

// The size is set in points rather than multiplied by kUnit, because Qt resolves point sizes
// against the resolution of the paint device.
QFont Font(double points, bool bold = false) {
    QFont font(kFont);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void DrawPage(QPainter& p, QPdfWriter& writer, int number, const Page& page) {
    // The band covers points 0 to 64 from the top, and the 4-point green rule below it covers 64
    // to 68.
    p.fillRect(Pt(0, 0, kPageWidth, kBandHeight), kNavy);
    p.fillRect(Pt(0, kBandHeight, kPageWidth, 4), kGreen);

    p.setFont(Font(24, true));
    p.setPen(Qt::white);
    // The title box starts at the body's left edge (42) and is 520 points wide. It spans the
    // band's full height so that AlignVCenter centres the title in the band.
    p.drawText(Pt(kBody.left(), 0, 520, kBandHeight), Qt::AlignLeft | Qt::AlignVCenter, page.title);

    p.setFont(Font(10));
    p.setPen(QColor(0xcf, 0xe3, 0xf7));
    // The box runs from 478 to 678, so the right-aligned two-line label ends flush with the body's
    // right edge.
    p.drawText(Pt(kBody.right() - 200, 0, 200, kBandHeight), Qt::AlignRight | Qt::AlignVCenter,
               "Tarvene Calculator\nMore Information");

    // The footer line lies at 540 - 34 = 506 points; both footer texts sit in the 20-point strip
    // from 510 to 530.
    const double footer = kPageHeight - 34;
    // The pen width is given in device units, so 0.75 points becomes 7.5.
    p.setPen(QPen(QColor(0xa9, 0xb8, 0xc8), 0.75 * kUnit));
    // Multiplying a QPointF by kUnit scales both of its coordinates; for example, the left end
    // (42, 506) becomes (420, 5060).
    p.drawLine(QPointF(kBody.left(), footer) * kUnit, QPointF(kBody.right(), footer) * kUnit);
    p.setPen(QColor(0x5d, 0x6b, 0x7a));
    p.drawText(Pt(kBody.left(), footer + 4, 400, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "Tarvene Calculator \u2013 More Information");
    p.drawText(Pt(kBody.right() - 200, footer + 4, 200, 20), Qt::AlignRight | Qt::AlignVCenter,
               QString("Page %1 of %2").arg(number).arg(kPages.size()));

    // A fresh document is built for each page, so nothing from the previous page's layout carries
    // over.
    QTextDocument doc;
    // Laying out against the PDF writer's metrics instead of the screen's makes the measured
    // height match what is drawn on the page.
    doc.documentLayout()->setPaintDevice(&writer);
    // Design metrics avoid rounding glyph advances to whole device pixels, which keeps line breaks
    // at this fine resolution true to the font.
    doc.setUseDesignMetrics(true);
    // With no document margin, the text starts exactly at the body's top-left corner and can use
    // the full body width.
    doc.setDocumentMargin(0);
    doc.setDefaultFont(Font(12));
    // The default style sheet only applies to HTML that is set afterwards, so this call has to
    // come before setHtml.
    doc.setDefaultStyleSheet(kStyleSheet);
    // The width is 636 points, or 6360 device units; lines wrap at this width, and the height
    // follows from it.
    doc.setTextWidth(kBody.width() * kUnit);
    doc.setHtml(page.html);
    // Converts the laid-out height back to points and subtracts the body height. For example, a
    // layout 4200 units tall is 420 points, 8 over, so the exception reads "page n is 8 points too
    // long".
    const double overflow = doc.size().height() / kUnit - kBody.height();
    // Throwing stops the remaining pages at once; the caller catches the exception and ends the
    // painter before reporting it.
    if (overflow > 0) throw QString("page %1 is %2 points too long").arg(number).arg(overflow);
    p.save();
    // drawContents paints from the painter's origin, so the origin is moved to the body's corner
    // (420, 860). Restoring afterwards lets the next page's band be drawn from the page's own
    // corner again.
    p.translate(kBody.topLeft() * kUnit);
    doc.drawContents(&p);
    p.restore();
}

}  // namespace

// Returns an empty text on success; otherwise it returns the first error, whether from the layout,
// opening the file, a page that does not fit or finishing the file.
QString WriteMoreInformation(const QString& pdfPath) {
    QPdfWriter writer(pdfPath);
    writer.setPdfVersion(QPagedPaintDevice::PdfVersion_1_6);
    // 72 points per inch times 10 gives 720 dots per inch, so one point is ten device units,
    // matching kUnit.
    writer.setResolution(static_cast<int>(72 * kUnit));
    writer.setTitle("Tarvene Calculator \u2013 More Information");
    writer.setCreator("Tarvene Calculator");
    // The size as given, wider than high: the pages come out landscape without
    // being rotated.
    const QPageSize size(QSizeF(kPageWidth, kPageHeight), QPageSize::Point, "More Information",
                         QPageSize::ExactMatch);
    // Zero margins make device coordinate 0, 0 the corner of the page, which every rectangle above
    // assumes. If the writer rejects the layout, the function stops before any painting.
    if (!writer.setPageLayout(
            QPageLayout(size, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point))) {
        return "the page layout was refused";
    }
    QPainter painter;
    // begin fails when the writer cannot open the output file, so this is reported with the path.
    if (!painter.begin(&writer)) return "cannot write " + pdfPath;
    painter.setRenderHint(QPainter::Antialiasing);
    try {
        for (std::size_t i = 0; i < kPages.size(); ++i) {
            // The first page exists as soon as painting begins; each later page needs newPage
            // before it is drawn.
            if (i > 0) writer.newPage();
            DrawPage(painter, writer, static_cast<int>(i + 1), kPages[i]);
        }
    } catch (const QString& error) {
        // Ends painting before returning the page's error, so the painter is not left active on
        // the writer.
        painter.end();
        return error;
    }
    // The result of end() reports whether the PDF could be completed; a failure there returns its
    // own error text.
    return painter.end() ? QString() : "cannot finish " + pdfPath;
}
