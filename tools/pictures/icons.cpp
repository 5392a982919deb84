// The two window icons, drawn pixel by pixel in the 16-colour palette, and
// their .ico encoding.
#include <algorithm>
#include <cmath>

#include "pictures.h"

namespace pictures {

const std::array<Rgb, 16> kPalette = {{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

namespace {

IconPixels emptyIcon() {
    IconPixels icon;
    for (auto& row : icon) row.fill(kTransparent);
    return icon;
}

// Pixel centres measured from the icon's centre.
double fromCentre(int index) {
    return index - (kIconSize - 1) / 2.0;
}

// An arrow pointing "forward": `ahead` is the distance from the icon's centre
// in the arrow's direction, `aside` the distance from its axis.
bool inArrow(double ahead, double aside) {
    const bool shaft = ahead >= 4.5 && ahead <= 7.5 && aside <= 1.5;
    const bool head = ahead >= 8.5 && aside + ahead <= 15.0;
    return shaft || head;
}

struct Arrow {
    Colour fill;
    Colour edge;
    int forwardX;  // the direction the arrow points, one step on screen
    int forwardY;
};

// Which arrow (if any) covers a pixel; -1 for none.
int arrowAt(const std::array<Arrow, 4>& arrows, int x, int y) {
    if (x < 0 || y < 0 || x >= kIconSize || y >= kIconSize) return -1;
    const double u = fromCentre(x);
    const double v = fromCentre(y);
    for (int i = 0; i < 4; ++i) {
        const double ahead = u * arrows[i].forwardX + v * arrows[i].forwardY;
        const double aside = std::abs(u * arrows[i].forwardY - v * arrows[i].forwardX);
        if (inArrow(ahead, aside)) return i;
    }
    return -1;
}

bool inSquare(int x, int y) {
    return std::abs(fromCentre(x)) <= 2.5 && std::abs(fromCentre(y)) <= 2.5;
}

// Distance from point p to the segment a-b.
double segmentDistance(double px, double py, double ax, double ay, double bx, double by) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

struct Limb {
    double ax, ay, bx, by, radius;
};

}  // namespace

IconPixels drawArrowsIcon() {
    // Screen y grows downwards.
    const std::array<Arrow, 4> arrows = {{
        {kBlue, kNavy, 0, -1},      // up
        {kMagenta, kPurple, 1, 0},  // right
        {kLime, kDarkGreen, 0, 1},  // down
        {kRed, kMaroon, -1, 0},     // left
    }};
    IconPixels icon = emptyIcon();
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            if (inSquare(x, y)) {
                const bool edge = !inSquare(x - 1, y) || !inSquare(x + 1, y) ||
                                  !inSquare(x, y - 1) || !inSquare(x, y + 1);
                icon[y][x] = edge ? kGrey : kSilver;
                continue;
            }
            const int arrow = arrowAt(arrows, x, y);
            if (arrow < 0) continue;
            const bool edge =
                arrowAt(arrows, x - 1, y) != arrow || arrowAt(arrows, x + 1, y) != arrow ||
                arrowAt(arrows, x, y - 1) != arrow || arrowAt(arrows, x, y + 1) != arrow;
            icon[y][x] = edge ? arrows[arrow].edge : arrows[arrow].fill;
        }
    }
    return icon;
}

IconPixels drawPersonIcon() {
    const double headX = 15.0;
    const double headY = 4.0;
    const double headRadius = 3.4;
    const std::array<Limb, 10> body = {{
        {15.0, 7.0, 15.0, 9.0, 1.0},    // neck
        {15.0, 11.0, 15.0, 17.5, 2.4},  // trunk
        {12.5, 10.5, 17.5, 10.5, 1.6},  // shoulders
        {12.0, 11.0, 9.5, 19.5, 1.2},   // hanging arm
        {18.0, 10.5, 21.0, 5.5, 1.3},   // raised upper arm
        {21.0, 5.5, 22.0, 1.5, 1.2},    // raised forearm
        {13.8, 17.5, 12.0, 29.0, 1.6},  // legs
        {16.2, 17.5, 18.0, 29.0, 1.6},
        {12.0, 29.5, 10.0, 29.5, 1.0},  // feet
        {18.0, 29.5, 20.0, 29.5, 1.0},
    }};
    IconPixels icon = emptyIcon();
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            bool inside = std::hypot(x - headX, y - headY) <= headRadius;
            for (const Limb& limb : body) {
                inside = inside ||
                         segmentDistance(x, y, limb.ax, limb.ay, limb.bx, limb.by) <= limb.radius;
            }
            if (inside) icon[y][x] = kBlack;
        }
    }
    return icon;
}

namespace {

void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& out, unsigned value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

}  // namespace

std::vector<std::uint8_t> icoFile(const IconPixels& icon) {
    constexpr unsigned kXorBytes = kIconSize * kIconSize / 2;
    constexpr unsigned kAndBytes = kIconSize * kIconSize / 8;
    constexpr unsigned kImageBytes = 40 + 16 * 4 + kXorBytes + kAndBytes;
    std::vector<std::uint8_t> out;

    // Icon directory with a single entry.
    put16(out, 0);
    put16(out, 1);  // icon
    put16(out, 1);  // one image
    out.push_back(kIconSize);
    out.push_back(kIconSize);
    out.push_back(16);  // colours
    out.push_back(0);
    put16(out, 1);  // planes
    put16(out, 4);  // bits per pixel
    put32(out, kImageBytes);
    put32(out, 6 + 16);  // the image follows the directory

    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    put32(out, 40);
    put32(out, kIconSize);
    put32(out, 2 * kIconSize);
    put16(out, 1);
    put16(out, 4);
    put32(out, 0);  // uncompressed
    put32(out, kXorBytes + kAndBytes);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);
    put32(out, 0);

    for (const Rgb& colour : kPalette) {
        out.push_back(colour.blue);
        out.push_back(colour.green);
        out.push_back(colour.red);
        out.push_back(0);
    }

    // Both bitmaps run from the bottom row up; see-through pixels are black in
    // the colour bitmap and set in the mask.
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 2) {
            const auto index = [&](int column) {
                return icon[y][column] == kTransparent ? 0 : icon[y][column];
            };
            out.push_back(static_cast<std::uint8_t>(index(x) << 4 | index(x + 1)));
        }
    }
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 8) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (icon[y][x + bit] == kTransparent) bits |= 0x80 >> bit;
            }
            out.push_back(bits);
        }
    }
    return out;
}

}  // namespace pictures
