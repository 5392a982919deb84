// The background picture: a dark abstract backdrop drawn in linear light and
// encoded as sRGB with a little dither so that its soft gradients do not band.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "pictures.h"

namespace pictures {

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1200;

struct Light {
    double red = 0;
    double green = 0;
    double blue = 0;

    void add(double amount, double r, double g, double b) {
        red += amount * r;
        green += amount * g;
        blue += amount * b;
    }
};

double gaussian(double distance, double sigma) {
    return std::exp(-distance * distance / (2 * sigma * sigma));
}

double smoothstep(double edge0, double edge1, double x) {
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The near-black ground, a touch lighter and bluer towards the lower right.
void addGround(Light& light, double x, double y) {
    const double s = std::pow(std::clamp(0.55 * x / kWidth + 0.45 * y / kHeight, 0.0, 1.0), 1.6);
    light.add(1.0, 0.0016 + 0.004 * s, 0.0018 + 0.007 * s, 0.0024 + 0.014 * s);
}

// A soft band of grey light falling across the upper middle.
void addBand(Light& light, double x, double y) {
    constexpr double kStartX = 230;
    constexpr double kStartY = -60;
    constexpr double kEndX = 1680;
    constexpr double kEndY = 500;
    const double length = std::hypot(kEndX - kStartX, kEndY - kStartY);
    const double dirX = (kEndX - kStartX) / length;
    const double dirY = (kEndY - kStartY) / length;
    const double along = ((x - kStartX) * dirX + (y - kStartY) * dirY) / length;
    const double across = (x - kStartX) * dirY - (y - kStartY) * dirX;
    const double fade = gaussian(along - 0.47, 0.3);
    const double rays =
        0.88 + 0.12 * std::sin(across / 37.0 + along * 2.3) * std::sin(across / 91.0 - along * 1.7);
    const double amount =
        fade * (0.15 * gaussian(across, 80) * rays + 0.03 * gaussian(across - 40, 220));
    light.add(amount, 1.0, 1.02, 1.08);
}

// One curved streak of light: an arc of a large circle whose centre lies
// above the picture, so that it sweeps round towards the lower right.
struct Streak {
    double centreX;
    double centreY;
    double radius;
    double coreWidth;
    double glowWidth;
    double strength;
    double phase;
};

constexpr Streak kStreaks[] = {
    {380, -900, 2140, 1.3, 22, 0.9, 0.0},
    {400, -905, 2185, 2.4, 34, 1.1, 1.7},
    {425, -915, 2230, 1.1, 18, 0.6, 3.1},
    {445, -920, 2290, 3.2, 48, 1.0, 4.4},
    {470, -930, 2345, 1.5, 26, 0.7, 5.9},
    {500, -940, 2420, 2.2, 40, 0.8, 0.8},
    {360, -880, 2060, 1.0, 16, 0.45, 2.6},
    {520, -950, 2500, 1.2, 30, 0.5, 3.9},
    // A few fainter ones of a tighter curve, crossing the others.
    {1250, -320, 1470, 1.0, 20, 0.3, 1.2},
    {1230, -360, 1530, 1.6, 30, 0.25, 4.8},
    {1270, -300, 1590, 0.9, 16, 0.2, 2.2},
};

void addStreaks(Light& light, double x, double y) {
    // A faint blue haze around the streaks.
    light.add(0.05 * gaussian(std::hypot(x - 1700, y - 1020), 430), 0.08, 0.3, 0.9);
    // The streaks rise out of the dark towards the lower right.
    const double reveal = smoothstep(820, 1450, x) * smoothstep(420, 820, y + 0.25 * x);
    if (reveal <= 0) return;
    for (const Streak& streak : kStreaks) {
        const double dx = x - streak.centreX;
        const double dy = y - streak.centreY;
        const double distance = std::abs(std::hypot(dx, dy) - streak.radius);
        if (distance > 6 * streak.glowWidth) continue;
        const double angle = std::atan2(dy, dx);
        const double pulse = 0.6 + 0.4 * std::sin(angle * 23 + streak.phase);
        const double amount = reveal * streak.strength * pulse;
        light.add(amount * gaussian(distance, streak.coreWidth), 0.50, 0.78, 1.0);
        light.add(amount * 0.09 * gaussian(distance, streak.glowWidth), 0.10, 0.32, 0.85);
    }
}

double toSrgb(double linear) {
    // Soft shoulder so that the brightest streak cores do not clip harshly.
    const double mapped = 1 - std::exp(-1.4 * linear);
    return mapped <= 0.0031308 ? 12.92 * mapped : 1.055 * std::pow(mapped, 1 / 2.4) - 0.055;
}

// A small fixed-seed generator so that every run draws the same dither.
class Noise {
public:
    double next() {
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) / static_cast<double>(1ull << 53);
    }
    // Triangular noise in (-1, 1): hides the 8-bit steps of slow gradients.
    double dither() { return next() - next(); }

private:
    std::uint64_t state_ = 0x7A2BE9E1ull;
};

}  // namespace

RgbImage drawBackground() {
    RgbImage image;
    image.width = kWidth;
    image.height = kHeight;
    image.samples.resize(static_cast<std::size_t>(kWidth) * kHeight * 3);
    Noise noise;
    std::size_t at = 0;
    for (int row = 0; row < kHeight; ++row) {
        for (int column = 0; column < kWidth; ++column) {
            const double x = column + 0.5;
            const double y = row + 0.5;
            Light light;
            addGround(light, x, y);
            addBand(light, x, y);
            addStreaks(light, x, y);
            for (double channel : {light.red, light.green, light.blue}) {
                const double value = toSrgb(channel) * 255 + noise.dither();
                image.samples[at++] =
                    static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            }
        }
    }
    return image;
}

}  // namespace pictures
