#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "compound_file.h"

namespace documents {

// Record types of the PowerPoint 97-2003 binary format that the reader uses.
namespace record {
constexpr std::uint16_t kDocument = 0x03E8;
constexpr std::uint16_t kDocumentAtom = 0x03E9;
constexpr std::uint16_t kSlide = 0x03EE;
constexpr std::uint16_t kSlideAtom = 0x03EF;
constexpr std::uint16_t kNotes = 0x03F0;
constexpr std::uint16_t kSlidePersistAtom = 0x03F3;
constexpr std::uint16_t kSlideShowSlideInfoAtom = 0x03F9;
constexpr std::uint16_t kOutlineTextRefAtom = 0x0F9E;
constexpr std::uint16_t kTextHeaderAtom = 0x0F9F;
constexpr std::uint16_t kTextCharsAtom = 0x0FA0;
constexpr std::uint16_t kTextBytesAtom = 0x0FA8;
constexpr std::uint16_t kSlideListWithText = 0x0FF0;
constexpr std::uint16_t kUserEditAtom = 0x0FF5;
constexpr std::uint16_t kCurrentUserAtom = 0x0FF6;
constexpr std::uint16_t kPersistDirectoryAtom = 0x1772;
constexpr std::uint16_t kClientTextbox = 0xF00D;
}  // namespace record

struct Slide {
    // Every paragraph of the slide's text boxes, in drawing order, as UTF-8.
    std::vector<std::string> texts;
    bool hidden = false;
    std::uint32_t soundId = 0;  // the sound played on entering the slide; 0: none
    std::uint32_t notesId = 0;  // 0: the slide has no notes page
};

struct Presentation {
    std::int32_t slideWidth = 0;  // master units, 576 to the inch
    std::int32_t slideHeight = 0;
    std::uint16_t firstSlideNumber = 0;
    std::uint16_t slideSizeType = 0;  // 0: on-screen show
    std::vector<Slide> slides;
    std::vector<Slide> notes;  // the notes pages, in the order of the notes list
    int mediaRecords = 0;      // sounds, movies and audio clips held by the document
};

// Reads the presentation as PowerPoint does: from the current edit named in the
// "Current User" stream through the persist directories to the document and
// its slide list, then each slide's drawing. Throws FormatError.
Presentation ReadPresentation(const Bytes& documentStream, const Bytes& currentUser);

struct Picture {
    std::uint16_t type = 0;  // 0xF01D JPEG, 0xF01E PNG, ...
    Bytes data;              // the image file itself
};

// The bitmaps held in the "Pictures" stream, in stream order.
std::vector<Picture> ReadPictures(const Bytes& picturesStream);

}  // namespace documents
