// Draws the window pictures and icons.
//   make_pictures ASSETS_DIR WORK_DIR
// writes form1.ico, form2.ico and tarvene.png into ASSETS_DIR, and the
// background as background.ppm into WORK_DIR for the JPEG encoder.
#include <QImage>
#include <cstdio>
#include <fstream>
#include <string>

#include "pictures.h"

namespace {

// The optional header text goes before the bytes. The stream state after both writes is returned,
// so a failed open or write gives false.
bool writeBytes(const std::string& path, const void* data, std::size_t size,
                const std::string& header = {}) {
    std::ofstream out(path, std::ios::binary);
    out << header;
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    return static_cast<bool>(out);
}

bool writeIco(const std::string& path, const pictures::IconPixels& icon) {
    const auto bytes = pictures::icoFile(icon);
    return writeBytes(path, bytes.data(), bytes.size());
}

// Transparent indices become pixels with alpha 0. Every other index becomes its opaque palette
// colour, so the PNG needs no separate mask.
bool writePng(const std::string& path, const pictures::IconPixels& icon) {
    QImage image(pictures::kIconSize, pictures::kIconSize, QImage::Format_ARGB32);
    for (int y = 0; y < pictures::kIconSize; ++y) {
        for (int x = 0; x < pictures::kIconSize; ++x) {
            const std::uint8_t index = icon[y][x];
            if (index == pictures::kTransparent) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            } else {
                const pictures::Rgb colour = pictures::kPalette[index];
                image.setPixel(x, y, qRgb(colour.red, colour.green, colour.blue));
            }
        }
    }
    return image.save(QString::fromStdString(path), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
    // Exit code 2 means wrong usage, and 1 means a write failed.
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures ASSETS_DIR WORK_DIR\n");
        return 2;
    }
    const std::string assets = argv[1];
    const std::string work = argv[2];

    const pictures::IconPixels arrows = pictures::drawArrowsIcon();
    const pictures::IconPixels person = pictures::drawPersonIcon();
    const pictures::RgbImage background = pictures::drawBackground();
    // A binary PPM header: the magic number, width, height and a maximum of 255, followed by the
    // RGB samples row by row, as RgbImage stores them.
    const std::string ppmHeader = "P6\n" + std::to_string(background.width) + " " +
                                  std::to_string(background.height) + "\n255\n";

    // && stops at the first failure, so the later files are not attempted, while files already
    // written stay on disk.
    const bool written = writeIco(assets + "/form1.ico", arrows) &&
                         writeIco(assets + "/form2.ico", person) &&
                         writePng(assets + "/tarvene.png", arrows) &&
                         writeBytes(work + "/background.ppm", background.samples.data(),
                                    background.samples.size(), ppmHeader);
    if (!written) {
        std::fprintf(stderr, "make_pictures: could not write the pictures\n");
        return 1;
    }
    return 0;
}
