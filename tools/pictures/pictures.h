// The program's window pictures: the background and the two window icons.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace pictures {

// An RGB picture with 8 bits per sample, rows from top to bottom.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> samples;  // width * height * 3, R G B
};

// The dark abstract backdrop behind both windows' controls.
RgbImage drawBackground();

struct Rgb {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The standard 16-colour palette in its usual index order.
enum Colour : std::uint8_t {
    kBlack,
    kMaroon,
    kDarkGreen,
    kOlive,
    kNavy,
    kPurple,
    kTeal,
    kSilver,
    kGrey,
    kRed,
    kLime,
    kYellow,
    kBlue,
    kMagenta,
    kCyan,
    kWhite,
};
extern const std::array<Rgb, 16> kPalette;

constexpr int kIconSize = 32;
constexpr std::uint8_t kTransparent = 0xFF;

// Palette indices or kTransparent, indexed [row][column] from the top-left.
using IconPixels = std::array<std::array<std::uint8_t, kIconSize>, kIconSize>;

// Four arrows around a small grey square: the main window's icon.
IconPixels drawArrowsIcon();
// A standing person with one arm raised: the employee-basis window's icon.
IconPixels drawPersonIcon();

// The icon as a one-image .ico file: 4 bits per pixel with a 1-bit mask.
std::vector<std::uint8_t> icoFile(const IconPixels& icon);

}  // namespace pictures
