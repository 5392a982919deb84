/*
 * Renders the help-slide pictures of a 5 x 4 x 3 m room, with a one-cell column of air standing on
 * its floor, using a small perspective camera and QPainter. MakeCamera picks an eye point and
 * Camera fits the room's projection into a frame. BoxFaces supplies the outward-facing quads, and
 * Camera::Faces splits them into faces turned away from the eye, which are painted first, and
 * faces turned towards it, which are painted last. Everything relies on this painter's order
 * rather than a depth buffer. Each public function returns the image together with the projected
 * top centre of the block.
 */
#include "slide_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Room size in metres: x runs to the right, y up, z away from the viewer.
constexpr double kWidth = 5;
constexpr double kHeight = 3;
constexpr double kDepth = 4;

// The air column of one employee: one cell of floor, the full room height.
constexpr double kBlockX0 = 3, kBlockX1 = 4;
// The block covers the floor cell from x 3 to 4 and z 1 to 2, so its top centre, used for
// blockTop, is (3.5, 3, 1.5).
constexpr double kBlockZ0 = 1, kBlockZ1 = 2;

const QColor kGreen(46, 158, 79);
const QColor kEdge(55, 60, 68);

struct Vec {
    double x, y, z;
};

Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
double Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec Cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Vec Normalized(Vec a) {
    const double n = std::sqrt(Dot(a, a));
    return {a.x / n, a.y / n, a.z / n};
}

// A perspective camera above the front right corner, scaled so that the room
// fills `frame`.
class Camera {
public:
    // Builds an orthonormal view basis aimed at the room's centre, 35% of the way up. right is
    // world-up crossed with forward, so the eye must not sit straight above the target, or the
    // cross product is zero and Normalized divides by zero.
    Camera(Vec eye, const QRectF& frame) : eye_(eye) {
        const Vec target{kWidth / 2, kHeight * 0.35, kDepth / 2};
        forward_ = Normalized(target - eye_);
        right_ = Normalized(Cross({0, 1, 0}, forward_));
        up_ = Cross(forward_, right_);
        // Fit the projected room (and a margin of ground around it) into frame.
        double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
        for (double x : {-0.3, kWidth + 0.3}) {
            for (double y : {0.0, kHeight}) {
                for (double z : {-0.3, kDepth + 0.3}) {
                    const QPointF p = Raw({x, y, z});
                    left = std::min(left, p.x());
                    right = std::max(right, p.x());
                    top = std::min(top, p.y());
                    bottom = std::max(bottom, p.y());
                }
            }
        }
        const QRectF box(QPointF(left, top), QPointF(right, bottom));
        // One uniform scale keeps the aspect ratio, and the offset centres the box in the frame.
        // For example, with a box of 2 x 1 and a frame of 844 x 560, the scale is min(422, 560) =
        // 422, so the room fills the frame's width.
        scale_ = std::min(frame.width() / box.width(), frame.height() / box.height());
        offset_ = frame.center() - box.center() * scale_;
    }

    // Maps a world point to image pixels, using the fit computed in the constructor.
    QPointF operator()(Vec p) const { return Raw(p) * scale_ + offset_; }

    // True when the face with outward normal `n` through point `p` faces the eye.
    bool Faces(Vec p, Vec n) const { return Dot(n, eye_ - p) > 0; }

private:
    // A pinhole projection: the offsets along right and up are divided by the depth along forward.
    // y is negated because image y grows downwards.
    QPointF Raw(Vec p) const {
        const Vec d = p - eye_;
        const double depth = Dot(d, forward_);
        return {Dot(d, right_) / depth, -Dot(d, up_) / depth};
    }

    Vec eye_, forward_{}, right_{}, up_{};
    double scale_ = 1;
    QPointF offset_;
};

// One face of an axis-aligned box, corners in order around it.
struct Face {
    std::array<Vec, 4> corners;
    Vec normal;
};

// Corners run around each face so that the polygon does not cross itself. Normals point outwards,
// which the back-face test in Camera::Faces relies on.
std::array<Face, 6> BoxFaces(Vec lo, Vec hi) {
    const double x0 = lo.x, y0 = lo.y, z0 = lo.z, x1 = hi.x, y1 = hi.y, z1 = hi.z;
    return {{
        {{{{x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}}}, {0, -1, 0}},  // floor
        {{{{x0, y1, z0}, {x1, y1, z0}, {x1, y1, z1}, {x0, y1, z1}}}, {0, 1, 0}},   // top
        {{{{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0}}}, {0, 0, -1}},  // front
        {{{{x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}}}, {0, 0, 1}},   // back
        {{{{x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}}}, {-1, 0, 0}},  // left
        {{{{x1, y0, z0}, {x1, y0, z1}, {x1, y1, z1}, {x1, y1, z0}}}, {1, 0, 0}},   // right
    }};
}

QPolygonF Project(const Camera& cam, const std::array<Vec, 4>& corners) {
    QPolygonF poly;
    for (const Vec& v : corners) poly << cam(v);
    return poly;
}

// Light for a face: the top brightest, the side towards the viewer medium.
QColor Shade(QColor base, Vec normal) {
    // Checks run top, front (-z), right (+x), and then everything else. For example, the floor,
    // back and left faces all fall through to darker(140).
    if (normal.y > 0) return base.lighter(125);
    if (normal.z < 0) return base;
    if (normal.x > 0) return base.darker(125);
    return base.darker(140);
}

void DrawGround(QPainter& p, const QSize& size) {
    QLinearGradient ground(0, 0, 0, size.height());
    ground.setColorAt(0.0, QColor(236, 247, 253));
    ground.setColorAt(0.45, QColor(201, 232, 248));
    ground.setColorAt(1.0, QColor(160, 211, 238));
    p.fillRect(QRect(QPoint(0, 0), size), ground);
}

// The footprint reaches further to +x and +z than to -x and -z. The gradient's radius is half the
// projected width, and the ellipse is widened 5% on each side and 10% downwards so that the shadow
// fades out beyond the room.
void DrawShadow(QPainter& p, const Camera& cam) {
    const std::array<Vec, 4> footprint{{{-0.2, 0, -0.2},
                                        {kWidth + 0.6, 0, -0.2},
                                        {kWidth + 0.6, 0, kDepth + 0.5},
                                        {-0.2, 0, kDepth + 0.5}}};
    const QPolygonF poly = Project(cam, footprint);
    const QRectF r = poly.boundingRect();
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0.0, QColor(40, 80, 110, 90));
    g.setColorAt(0.7, QColor(40, 80, 110, 40));
    g.setColorAt(1.0, QColor(40, 80, 110, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r.adjusted(-r.width() * 0.05, 0, r.width() * 0.05, r.height() * 0.1));
}

void DrawLine(QPainter& p, const Camera& cam, Vec a, Vec b) {
    p.drawLine(cam(a), cam(b));
}

// Grid lines of one room face at every metre.
void DrawFaceGrid(QPainter& p, const Camera& cam, const Face& f) {
    // Corners 0 and 2 are diagonally opposite in every BoxFaces quad, so they bound the face.
    const Vec lo{std::min({f.corners[0].x, f.corners[2].x}),
                 std::min({f.corners[0].y, f.corners[2].y}),
                 std::min({f.corners[0].z, f.corners[2].z})};
    const Vec hi{std::max({f.corners[0].x, f.corners[2].x}),
                 std::max({f.corners[0].y, f.corners[2].y}),
                 std::max({f.corners[0].z, f.corners[2].z})};
    // A face's own normal axis is constant across it, so only the other two axes get lines, at
    // each whole metre strictly inside. For example, the front face (normal z) gets x = 1 to 4 and
    // y = 1 to 2.
    if (f.normal.x == 0) {
        for (double x = 1; x < kWidth; ++x) DrawLine(p, cam, {x, lo.y, lo.z}, {x, hi.y, hi.z});
    }
    if (f.normal.y == 0) {
        for (double y = 1; y < kHeight; ++y) DrawLine(p, cam, {lo.x, y, lo.z}, {hi.x, y, hi.z});
    }
    if (f.normal.z == 0) {
        for (double z = 1; z < kDepth; ++z) DrawLine(p, cam, {lo.x, lo.y, z}, {hi.x, hi.y, z});
    }
}

// The edges of a box, solid where seen and dashed where hidden behind it. An
// edge is seen when one of its two faces turns towards the eye.
void DrawBoxEdges(QPainter& p, const Camera& cam, Vec lo, Vec hi, QColor color, double width,
                  bool showHidden) {
    // Each edge is shared by the two faces with normals n1 and n2. Hidden edges keep the colour at
    // alpha 150 with a 4-3 dash.
    auto draw = [&](Vec a, Vec b, Vec n1, Vec n2) {
        const bool seen = cam.Faces(a, n1) || cam.Faces(a, n2);
        if (!seen && !showHidden) return;
        QPen pen(seen ? color : QColor(color.red(), color.green(), color.blue(), 150), width);
        pen.setCapStyle(Qt::RoundCap);
        if (!seen) pen.setDashPattern({4, 3});
        p.setPen(pen);
        DrawLine(p, cam, a, b);
    };
    // For each of the two y levels there are two edges along x and two along z; the loop after
    // adds the four verticals, 12 edges in all.
    for (double y : {lo.y, hi.y}) {
        const double ny = y == hi.y ? 1 : -1;
        for (double z : {lo.z, hi.z}) {
            draw({lo.x, y, z}, {hi.x, y, z}, {0, ny, 0}, {0, 0, z == hi.z ? 1.0 : -1.0});
        }
        for (double x : {lo.x, hi.x}) {
            draw({x, y, lo.z}, {x, y, hi.z}, {0, ny, 0}, {x == hi.x ? 1.0 : -1.0, 0, 0});
        }
    }
    for (double x : {lo.x, hi.x}) {
        for (double z : {lo.z, hi.z}) {
            draw({x, lo.y, z}, {x, hi.y, z}, {x == hi.x ? 1.0 : -1.0, 0, 0},
                 {0, 0, z == hi.z ? 1.0 : -1.0});
        }
    }
}

void FillFaces(QPainter& p, const Camera& cam, Vec lo, Vec hi, QColor base, bool front) {
    p.setPen(Qt::NoPen);
    for (const Face& f : BoxFaces(lo, hi)) {
        // Passing front = true draws only the faces turned towards the eye, and false only those
        // turned away. On a convex box, neither set overlaps itself.
        if (cam.Faces(f.corners[0], f.normal) != front) continue;
        p.setBrush(Shade(base, f.normal));
        p.drawPolygon(Project(cam, f.corners));
    }
}

// The employee's air column: solid, or as a stack of cells.
void DrawBlock(QPainter& p, const Camera& cam, bool cells) {
    // cells gives three layers of 1 m, otherwise one layer of 3 m. Drawing from the bottom up lets
    // each layer's near faces cover the top face of the layer below.
    const int layers = cells ? static_cast<int>(kHeight) : 1;
    const double step = kHeight / layers;
    for (int i = 0; i < layers; ++i) {
        const Vec lo{kBlockX0, i * step, kBlockZ0};
        const Vec hi{kBlockX1, (i + 1) * step, kBlockZ1};
        FillFaces(p, cam, lo, hi, kGreen, true);
        DrawBoxEdges(p, cam, lo, hi, kGreen.darker(200), 2.2, false);
    }
}

// Seen from the front right; a narrow picture looks down more steeply so that
// the room fills its height.
Camera MakeCamera(const QRectF& frame) {
    // Both eyes lie right of, in front of and above the room. A portrait frame uses a higher,
    // closer eye.
    const bool narrow = frame.width() < frame.height();
    return Camera(narrow ? Vec{6.5, 12.5, -4.5} : Vec{9.5, 7.0, -6.0}, frame);
}

QImage NewImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

}  // namespace

SlidePicture DrawWorkplace() {
    QImage image = NewImage(1024, 768);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGround(p, image.size());
    const Camera cam = MakeCamera(QRectF(90, 175, 844, 560));
    DrawShadow(p, cam);
    const Vec lo{0, 0, 0}, hi{kWidth, kHeight, kDepth};
    // The room is a closed, opaque box, so only its near faces are painted.
    FillFaces(p, cam, lo, hi, QColor(150, 156, 165), true);
    // A door on the front and windows along the side tell that the box is a room.
    p.setBrush(QColor(96, 102, 112));
    p.setPen(QPen(kEdge, 1.5));
    // A door 1 m wide and 2.1 m high on the front wall. Next come 1.1 m windows on the right wall
    // (x = 5) and one on the front wall.
    p.drawPolygon(Project(cam, {{{0.7, 0, 0}, {1.7, 0, 0}, {1.7, 2.1, 0}, {0.7, 2.1, 0}}}));
    p.setBrush(QColor(190, 222, 240));
    for (double z : {0.6, 2.3}) {
        p.drawPolygon(Project(cam, {{{kWidth, 1.1, z},
                                     {kWidth, 1.1, z + 1.1},
                                     {kWidth, 2.2, z + 1.1},
                                     {kWidth, 2.2, z}}}));
    }
    p.drawPolygon(Project(cam, {{{2.6, 1.1, 0}, {4.2, 1.1, 0}, {4.2, 2.2, 0}, {2.6, 2.2, 0}}}));
    // Outlines are drawn last so that they stay on top of the door and windows.
    DrawBoxEdges(p, cam, lo, hi, kEdge, 3, false);
    // blockTop is returned here too, although this picture does not draw the block.
    return {image, cam({(kBlockX0 + kBlockX1) / 2, kHeight, (kBlockZ0 + kBlockZ1) / 2})};
}

namespace {

// The layers, in order: far faces at alpha 235, their grid, all edges (hidden ones dashed), the
// block, near faces as faint glass (alpha 45), their grid, and finally the visible edges. The
// block must come after the far walls and before the glass to appear inside the room.
SlidePicture DrawOpenRoom(int width, int height, const QRectF& frame, bool cells) {
    QImage image = NewImage(width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    DrawGround(p, image.size());
    const Camera cam = MakeCamera(frame);
    DrawShadow(p, cam);
    const Vec lo{0, 0, 0}, hi{kWidth, kHeight, kDepth};
    const QColor glass(120, 128, 140);

    // Far walls and floor, then the block, then the near walls as glass.
    p.setPen(Qt::NoPen);
    for (const Face& f : BoxFaces(lo, hi)) {
        if (cam.Faces(f.corners[0], f.normal)) continue;
        // The floor (normal -y) is darker than the far walls.
        QColor c = f.normal.y < 0 ? QColor(176, 181, 189) : QColor(206, 210, 216);
        c.setAlpha(235);
        p.setBrush(c);
        p.drawPolygon(Project(cam, f.corners));
    }
    if (cells) {
        p.setPen(QPen(QColor(110, 118, 130), 1.4));
        for (const Face& f : BoxFaces(lo, hi)) {
            if (!cam.Faces(f.corners[0], f.normal)) DrawFaceGrid(p, cam, f);
        }
    }
    // Hidden edges appear only in this thinner grey pass. The final pass redraws just the seen
    // edges.
    DrawBoxEdges(p, cam, lo, hi, QColor(90, 96, 106), 2, true);
    DrawBlock(p, cam, cells);
    p.setPen(Qt::NoPen);
    for (const Face& f : BoxFaces(lo, hi)) {
        if (!cam.Faces(f.corners[0], f.normal)) continue;
        QColor c = Shade(glass, f.normal);
        c.setAlpha(45);
        p.setBrush(c);
        p.drawPolygon(Project(cam, f.corners));
    }
    if (cells) {
        p.setPen(QPen(QColor(70, 78, 90, 150), 1.2));
        for (const Face& f : BoxFaces(lo, hi)) {
            if (cam.Faces(f.corners[0], f.normal)) DrawFaceGrid(p, cam, f);
        }
    }
    DrawBoxEdges(p, cam, lo, hi, kEdge, 3, false);
    return {image, cam({(kBlockX0 + kBlockX1) / 2, kHeight, (kBlockZ0 + kBlockZ1) / 2})};
}

}  // namespace

SlidePicture DrawSeeThrough() {
    return DrawOpenRoom(1024, 768, QRectF(90, 175, 844, 560), false);
}

SlidePicture DrawCells(int width, int height) {
    // Landscape sizes use the whole-slide frame. A portrait size such as 598 x 768 gets a frame of
    // (15, 40, 568, 688).
    const QRectF frame =
        width > height ? QRectF(90, 175, 844, 560) : QRectF(15, 40, width - 30, height - 80);
    return DrawOpenRoom(width, height, frame, true);
}
