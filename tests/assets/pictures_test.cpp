// The window pictures are data files: these tests read their bytes and check
// the formats the windows rely on and what the icons show.
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// ASSETS_DIR is the asset folder path given to the build. EXPECT rather than ASSERT lets the test
// go on with the bytes that were read, so the callers' size checks also report a missing file.
Bytes readAsset(const std::string& name) {
    std::ifstream in(std::string(ASSETS_DIR) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in) << "cannot open " << name;
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads two bytes high byte first: FF D8 gives 0xFFD8. at() throws std::out_of_range past the end,
// which fails the test.
unsigned big16(const Bytes& b, std::size_t at) {
    return b.at(at) << 8 | b.at(at + 1);
}
unsigned big32(const Bytes& b, std::size_t at) {
    return big16(b, at) << 16 | big16(b, at + 2);
}
// Reads low byte first: 01 00 gives 1.
unsigned little16(const Bytes& b, std::size_t at) {
    return b.at(at) | b.at(at + 1) << 8;
}
unsigned little32(const Bytes& b, std::size_t at) {
    return little16(b, at) | little16(b, at + 2) << 16;
}
// There is no bounds check, so at + length must lie within the bytes.
std::string text(const Bytes& b, std::size_t at, std::size_t length) {
    return std::string(b.begin() + at, b.begin() + at + length);
}

// ---------------------------------------------------------------- background

struct Segment {
    // The byte after 0xFF, e.g. 0xE0 for APP0 or 0xDA for the start of scan.
    std::uint8_t marker;
    Bytes data;  // without the marker and length
};

// The segments from after SOI up to and including the start of scan.
std::vector<Segment> jpegHeaderSegments(const Bytes& jpeg) {
    std::vector<Segment> segments;
    // Starts after the 2-byte SOI marker that the fixture has already checked.
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        EXPECT_EQ(jpeg[at], 0xFF) << "no marker at " << at;
        const std::uint8_t marker = jpeg[at + 1];
        // The length counts its own 2 bytes but not the marker. An APP0 length of 16 gives 14 data
        // bytes, and the next segment starts 18 bytes further on.
        const unsigned length = big16(jpeg, at + 2);
        const auto begin = jpeg.begin() + at + 4;
        segments.push_back({marker, Bytes(begin, begin + length - 2)});
        // Entropy-coded data follows the start of scan, not more segments, so the walk stops
        // there.
        if (marker == 0xDA) break;
        at += 2 + length;
    }
    return segments;
}

// The description of an ICC profile, from a v2 'desc' or a v4 'mluc' tag.
std::string iccDescription(const Bytes& profile) {
    // The tag count sits at offset 128, after the 128-byte header. Each 12-byte entry from offset
    // 132 holds a signature, a data offset and a size.
    const unsigned tags = big32(profile, 128);
    for (unsigned i = 0; i < tags; ++i) {
        const std::size_t entry = 132 + 12 * i;
        if (text(profile, entry, 4) != "desc") continue;
        const std::size_t at = big32(profile, entry + 4);
        const std::string type = text(profile, at, 4);
        // A 'desc' tag holds its type, 4 reserved bytes, an ASCII count at +8 and the text at +12.
        if (type == "desc") return text(profile, at + 12, big32(profile, at + 8));
        // An 'mluc' tag holds its first record from +16: language and country, then the length in
        // bytes at +20 and the offset from the tag start at +24. Keeping the low byte of each code
        // unit gives "sRGB" from 8 bytes.
        if (type == "mluc") {  // first record, UTF-16BE; ASCII is enough here
            const std::size_t length = big32(profile, at + 20);
            const std::size_t offset = big32(profile, at + 24);
            std::string description;
            for (std::size_t c = 0; c < length; c += 2) {
                description += static_cast<char>(profile.at(at + offset + c + 1));
            }
            return description;
        }
        // The scan goes on after this, so a later 'desc' entry can still supply the text.
        ADD_FAILURE() << "unexpected description type " << type;
    }
    return {};
}

class BackgroundPicture : public testing::Test {
protected:
    // A failed ASSERT here skips the test body, so each test may read the first segment and the
    // last.
    void SetUp() override {
        jpeg_ = readAsset("background.jpg");
        ASSERT_GE(jpeg_.size(), 4u);
        ASSERT_EQ(big16(jpeg_, 0), 0xFFD8u) << "no SOI";
        segments_ = jpegHeaderSegments(jpeg_);
        ASSERT_FALSE(segments_.empty());
    }
    Bytes jpeg_;
    std::vector<Segment> segments_;
};

TEST_F(BackgroundPicture, IsACompleteBaselineJpegOfFullResolutionColour) {
    EXPECT_EQ(big16(jpeg_, jpeg_.size() - 2), 0xFFD9u) << "file does not end with EOI";
    int frames = 0;
    for (const Segment& segment : segments_) {
        // SOF markers are C0 to CF except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // conditioning).
        const bool startOfFrame = segment.marker >= 0xC0 && segment.marker <= 0xCF &&
                                  segment.marker != 0xC4 && segment.marker != 0xC8 &&
                                  segment.marker != 0xCC;
        if (!startOfFrame) continue;
        ++frames;
        EXPECT_EQ(segment.marker, 0xC0) << "not a baseline frame";
        const Bytes& frame = segment.data;
        // The frame is precision (1), height (2), width (2) and component count (1), then 3 bytes
        // per component: 6 + 9 = 15.
        ASSERT_EQ(frame.size(), 6u + 3 * 3);
        EXPECT_EQ(frame[0], 8) << "bits per sample";
        EXPECT_EQ(big16(frame, 1), 1200u) << "height";
        EXPECT_EQ(big16(frame, 3), 1920u) << "width";
        ASSERT_EQ(frame[5], 3) << "components";
        for (int c = 0; c < 3; ++c) {
            // The second byte of each component packs horizontal and vertical sampling. 0x11 is
            // 1x1 for every component, so colour is not subsampled.
            EXPECT_EQ(frame[6 + 3 * c + 1], 0x11) << "sampling of component " << c;
        }
    }
    EXPECT_EQ(frames, 1);
    EXPECT_EQ(segments_.back().marker, 0xDA) << "no start of scan";
}

TEST_F(BackgroundPicture, StartsWithJfif102At72DotsPerInch) {
    const Segment& app0 = segments_.front();
    ASSERT_EQ(app0.marker, 0xE0);
    ASSERT_GE(app0.data.size(), 14u);
    // The JFIF identifier includes its terminating NUL, hence the 5-byte string.
    EXPECT_EQ(text(app0.data, 0, 5), std::string("JFIF", 5));
    EXPECT_EQ(app0.data[5], 1) << "major version";
    EXPECT_EQ(app0.data[6], 2) << "minor version";
    // Density unit 1 means dots per inch, so the two values that follow are read as 72 DPI.
    EXPECT_EQ(app0.data[7], 1) << "density in dots per inch";
    EXPECT_EQ(big16(app0.data, 8), 72u);
    EXPECT_EQ(big16(app0.data, 10), 72u);
}

TEST_F(BackgroundPicture, EmbedsAnSrgbProfile) {
    Bytes profile;
    int expectedChunk = 1;
    for (const Segment& segment : segments_) {
        // The APP2 identifier "ICC_PROFILE" plus NUL is 12 bytes. The chunk number is at 12, the
        // chunk count at 13, and profile bytes start at 14.
        if (segment.marker != 0xE2 || text(segment.data, 0, 12) != std::string("ICC_PROFILE", 12)) {
            continue;
        }
        // Chunks are joined in file order and must be numbered 1, 2, 3 in that order.
        EXPECT_EQ(segment.data[12], expectedChunk++) << "profile chunks out of order";
        profile.insert(profile.end(), segment.data.begin() + 14, segment.data.end());
    }
    ASSERT_GE(profile.size(), 132u) << "no ICC profile";
    // The profile header stores its total size at 0, the colour space at 16 and the 'acsp'
    // signature at 36.
    EXPECT_EQ(big32(profile, 0), profile.size()) << "profile size field";
    EXPECT_EQ(text(profile, 36, 4), "acsp");
    EXPECT_EQ(text(profile, 16, 4), "RGB ");
    // "sRGB" as a word of the description: not e.g. "esRGB".
    const std::string description = iccDescription(profile);
    const std::size_t name = description.find("sRGB");
    ASSERT_NE(name, std::string::npos) << description;
    // name == 0 is tested first, so description[-1] is never read.
    EXPECT_TRUE(name == 0 || !std::isalpha(static_cast<unsigned char>(description[name - 1])))
        << description;
}

// --------------------------------------------------------------------- icons

enum PaletteIndex : std::uint8_t {
    kBlack = 0,
    kSilver = 7,
    kGrey = 8,
    kRed = 9,
    kLime = 10,
    kBlue = 12,
    kMagenta = 13,
};

// The standard 16-colour palette as R, G, B.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kStandardPalette = {{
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

// The layout is a 6-byte ICO header plus one 16-byte entry (22), a 40-byte BITMAPINFOHEADER, 16
// four-byte colours, 512 bytes of 4-bit pixels and 128 bytes of 1-bit mask. That totals 766 bytes,
// and the image itself is 744.
constexpr int kSize = 32;
constexpr std::size_t kImage = 6 + 16;
constexpr std::size_t kPalette = kImage + 40;
constexpr std::size_t kColourBits = kPalette + 16 * 4;
constexpr std::size_t kMaskBits = kColourBits + kSize * kSize / 2;

// The icon's pixels, [row][column] from the top-left; -1 where see-through.
using Pixels = std::array<std::array<int, kSize>, kSize>;

Pixels decodeIcon(const Bytes& ico) {
    Pixels pixels{};
    for (int y = 0; y < kSize; ++y) {
        const int storedRow = kSize - 1 - y;  // bitmaps are stored bottom-up
        for (int x = 0; x < kSize; ++x) {
            // Each row has 32 pixels at 4 bits each, so it takes 16 bytes. The even column of each
            // pair is in the high nibble.
            const std::uint8_t colour = ico.at(kColourBits + storedRow * 16 + x / 2);
            const std::uint8_t mask = ico.at(kMaskBits + storedRow * 4 + x / 8);
            // The mask has 4 bytes per row, with the leftmost pixel in the top bit. A set bit
            // means see-through.
            const bool seeThrough = mask & (0x80 >> (x % 8));
            pixels[y][x] = seeThrough ? -1 : (x % 2 == 0 ? colour >> 4 : colour & 0x0F);
        }
    }
    return pixels;
}

class WindowIcon : public testing::TestWithParam<const char*> {};

TEST_P(WindowIcon, IsOne32PixelSixteenColourImageWithAMask) {
    const Bytes ico = readAsset(GetParam());
    ASSERT_EQ(ico.size(), 766u);

    EXPECT_EQ(little16(ico, 0), 0u);
    EXPECT_EQ(little16(ico, 2), 1u) << "not an icon";
    EXPECT_EQ(little16(ico, 4), 1u) << "image count";
    EXPECT_EQ(ico[6], kSize);
    EXPECT_EQ(ico[7], kSize);
    EXPECT_EQ(ico[8], 16) << "colour count";
    EXPECT_EQ(little16(ico, 12), 4u) << "bits per pixel";
    EXPECT_EQ(little32(ico, 14), 744u) << "image size";
    EXPECT_EQ(little32(ico, 18), kImage) << "image offset";

    EXPECT_EQ(little32(ico, kImage), 40u) << "BITMAPINFOHEADER size";
    EXPECT_EQ(little32(ico, kImage + 4), 32u);
    // The stored height is twice 32 because the colour bitmap and the mask are stacked in one
    // image.
    EXPECT_EQ(little32(ico, kImage + 8), 64u) << "height of colour bitmap and mask";
    EXPECT_EQ(little16(ico, kImage + 12), 1u) << "planes";
    EXPECT_EQ(little16(ico, kImage + 14), 4u) << "bits per pixel";
    EXPECT_EQ(little32(ico, kImage + 16), 0u) << "compression";

    for (int i = 0; i < 16; ++i) {
        // Each palette entry is stored blue first, unlike the R, G, B table.
        const std::size_t at = kPalette + 4 * i;  // B G R reserved
        EXPECT_EQ(ico[at + 2], kStandardPalette[i][0]) << "red of colour " << i;
        EXPECT_EQ(ico[at + 1], kStandardPalette[i][1]) << "green of colour " << i;
        EXPECT_EQ(ico[at], kStandardPalette[i][2]) << "blue of colour " << i;
    }

    // At least one pixel must be opaque and at least one see-through, so the count lies from 1 to
    // 1023.
    int opaque = 0;
    for (const auto& row : decodeIcon(ico)) {
        for (int pixel : row) opaque += pixel >= 0;
    }
    EXPECT_GT(opaque, 0) << "empty icon";
    EXPECT_LT(opaque, kSize * kSize) << "no transparent background";
}

// Both icons must pass the same format checks.
INSTANTIATE_TEST_SUITE_P(Pictures, WindowIcon, testing::Values("form1.ico", "form2.ico"));

TEST(MainWindowIcon, ShowsFourColouredArrowsAroundAGreySquare) {
    const Pixels pixels = decodeIcon(readAsset("form1.ico"));
    // Each arrow's colour lies on its side of the centre: a bitmap stored
    // top-down or mirrored would swap them.
    struct Arrow {
        int colour;
        const char* name;
        double towardsX;
        double towardsY;
    };
    const Arrow arrows[] = {
        {kBlue, "blue up", 0, -1},
        {kMagenta, "magenta right", 1, 0},
        {kLime, "green down", 0, 1},
        {kRed, "red left", -1, 0},
    };
    for (const Arrow& arrow : arrows) {
        double sumX = 0;
        double sumY = 0;
        int count = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                if (pixels[y][x] != arrow.colour) continue;
                // Offsets are taken from the centre at 15.5. y grows downward, so "up" is towardsY
                // = -1.
                sumX += x - (kSize - 1) / 2.0;
                sumY += y - (kSize - 1) / 2.0;
                ++count;
            }
        }
        ASSERT_GT(count, 0) << arrow.name << ": colour not used";
        // ahead is the mean offset along the arrow's direction and aside is the mean offset across
        // it. Blue pixels near row 2 would give ahead = 13.5.
        const double ahead = (sumX * arrow.towardsX + sumY * arrow.towardsY) / count;
        const double aside = (sumX * arrow.towardsY - sumY * arrow.towardsX) / count;
        EXPECT_GT(ahead, 6) << arrow.name;
        EXPECT_LT(std::abs(aside), 2) << arrow.name;
    }
    // Pixel [16][16] lies just right of and below the true centre.
    const int centre = pixels[kSize / 2][kSize / 2];
    EXPECT_TRUE(centre == kSilver || centre == kGrey) << "centre colour " << centre;
    EXPECT_EQ(pixels[0][0], -1) << "corner not see-through";
}

TEST(EmployeeWindowIcon, IsABlackFigure) {
    const Pixels pixels = decodeIcon(readAsset("form2.ico"));
    int black = 0;
    for (const auto& row : pixels) {
        for (int pixel : row) {
            EXPECT_TRUE(pixel == -1 || pixel == kBlack) << "colour " << pixel;
            black += pixel == kBlack;
        }
    }
    // More than 60 black pixels rules out a stray dot passing for a figure.
    EXPECT_GT(black, 60);
}

}  // namespace
