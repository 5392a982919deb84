/*
 * Reads the record-structured binary presentation stream and the picture stream held inside a
 * compound file. Every record starts with an 8-byte header holding a word that packs version and
 * instance, a type and a body length. Records of version 0x0F are containers whose bodies are
 * further records, and RecordAt and Children read them while checking that every record stays
 * inside its parent. ReadPresentation starts at the current-user record, walks the chain of edits
 * from newest to oldest to map persist ids to stream offsets, then finds the document, slide and
 * notes records through that map; WalkSlide gathers each slide's texts and flags. ReadPictures
 * scans the picture stream on its own.
 */
#include "presentation.h"

#include <map>

namespace documents {

namespace {

struct Record {
    std::uint16_t version = 0;
    std::uint16_t instance = 0;
    std::uint16_t type = 0;
    std::size_t body = 0;  // offset of the body in the stream
    std::size_t length = 0;
};

// Reads the header at offset and checks that both header and body lie before end, the parent's
// end. A first word of 0x0023 gives version 3 and instance 2; the type is the second word and the
// length the following four bytes.
Record RecordAt(const Bytes& s, std::size_t offset, std::size_t end) {
    if (offset + 8 > end || end > s.size()) throw FormatError("record header outside its parent");
    Record r;
    const std::uint16_t verInstance = U16(&s[offset]);
    r.version = verInstance & 0x0F;
    r.instance = static_cast<std::uint16_t>(verInstance >> 4);
    r.type = U16(&s[offset + 2]);
    r.body = offset + 8;
    r.length = U32(&s[offset + 4]);
    if (r.body + r.length > end) throw FormatError("record body outside its parent");
    return r;
}

// Children follow one another with no gaps, each starting where the previous body ends. Because a
// header is 8 bytes, even an empty body moves the offset forward, so the loop always ends.
std::vector<Record> Children(const Bytes& s, const Record& parent) {
    std::vector<Record> out;
    const std::size_t end = parent.body + parent.length;
    for (std::size_t off = parent.body; off < end;) {
        out.push_back(RecordAt(s, off, end));
        off = out.back().body + out.back().length;
    }
    return out;
}

// Encodes a code point as one, two or three UTF-8 bytes: 0x201C, the opening quotation mark on the
// last help slide, becomes E2 80 9C.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// A text atom as paragraphs: characters are UTF-16 (TextCharsAtom) or the low
// bytes of UTF-16 (TextBytesAtom); paragraphs end at a carriage return.
std::vector<std::string> Paragraphs(const Bytes& s, const Record& r) {
    std::vector<std::uint32_t> units;
    if (r.type == record::kTextCharsAtom) {
        // Two bytes per character; an odd trailing byte is dropped.
        for (std::size_t i = 0; i + 1 < r.length; i += 2) units.push_back(U16(&s[r.body + i]));
    } else {
        // Each byte becomes the code point of the same value, so 0xE9 turns into the two bytes C3
        // A9.
        for (std::size_t i = 0; i < r.length; ++i) units.push_back(s[r.body + i]);
    }
    // Starting with one empty paragraph means an empty atom yields one empty paragraph. Each
    // carriage return opens the next one, so "A\rB" gives {"A", "B"} and a trailing return adds a
    // final empty paragraph.
    std::vector<std::string> paragraphs(1);
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t c = units[i];
        if (c == 0x0D) {
            paragraphs.emplace_back();
            continue;
        }
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < units.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        AppendUtf8(paragraphs.back(), c);
    }
    return paragraphs;
}

bool IsText(const Record& r) {
    return r.type == record::kTextCharsAtom || r.type == record::kTextBytesAtom;
}

// Sound (0x07E6), AVI and MCI movies (0x1006, 0x1007), MIDI, CD and WAV audio
// (0x100D to 0x1010).
bool IsMedia(std::uint16_t type) {
    return type == 0x07E6 || type == 0x1006 || type == 0x1007 || (type >= 0x100D && type <= 0x1010);
}

// Counts media records at any depth by descending into every container child; the record passed in
// is not counted itself.
int CountMedia(const Bytes& s, const Record& container) {
    int count = 0;
    for (const Record& r : Children(s, container)) {
        if (IsMedia(r.type)) ++count;
        if (r.version == 0x0F) count += CountMedia(s, r);
    }
    return count;
}

// For one slide, outlineTexts holds the paragraphs of each text that the slide list stores after
// that slide's persist atom; an outline reference inside the slide picks one of them by index.
struct SlideEntry {
    std::uint32_t persistId = 0;
    std::vector<std::vector<std::string>> outlineTexts;  // texts kept in the slide list
};

// Appends texts to slide.texts in record order, recursing into containers so that nested text
// boxes count too. A client text box contributes each text atom's paragraphs, or the outline text
// that a reference atom names; its other children add nothing.
void WalkSlide(const Bytes& s, const Record& container, const SlideEntry& entry, Slide& slide) {
    for (const Record& r : Children(s, container)) {
        if (r.type == record::kClientTextbox) {
            for (const Record& t : Children(s, r)) {
                std::vector<std::string> paragraphs;
                if (IsText(t)) {
                    paragraphs = Paragraphs(s, t);
                } else if (t.type == record::kOutlineTextRefAtom && t.length >= 4) {
                    const std::uint32_t index = U32(&s[t.body]);
                    if (index >= entry.outlineTexts.size()) {
                        throw FormatError("outline text reference out of range");
                    }
                    paragraphs = entry.outlineTexts[index];
                }
                slide.texts.insert(slide.texts.end(), paragraphs.begin(), paragraphs.end());
            }
        } else if (r.type == record::kSlideAtom && r.length >= 20) {
            // The notes id is the four bytes at offset 16 of the slide atom, so at least 20 bytes
            // are required.
            slide.notesId = U32(&s[r.body + 16]);
        } else if (r.type == record::kSlideShowSlideInfoAtom && r.length >= 12) {
            const std::uint16_t flags = U16(&s[r.body + 10]);
            // Bit 0x0004 of the flags word at offset 10 marks a hidden slide; the sound id sits at
            // offset 4.
            slide.hidden = (flags & 0x0004) != 0;
            slide.soundId = U32(&s[r.body + 4]);
        } else if (r.version == 0x0F) {
            WalkSlide(s, r, entry, slide);
        }
    }
}

}  // namespace

Presentation ReadPresentation(const Bytes& s, const Bytes& currentUser) {
    // The current-user stream starts with a single record. Its body holds a header token at offset
    // 4 and, at offset 8, the offset of the newest UserEditAtom in the presentation stream.
    const Record user = RecordAt(currentUser, 0, currentUser.size());
    if (user.type != record::kCurrentUserAtom || user.length < 16) {
        throw FormatError("no CurrentUserAtom");
    }
    if (U32(&currentUser[user.body + 4]) != 0xE391C05F) throw FormatError("bad header token");
    std::uint32_t editOffset = U32(&currentUser[user.body + 8]);

    // Persist directories from the newest edit back; newer entries win.
    std::map<std::uint32_t, std::uint32_t> persist;
    std::uint32_t documentId = 0;
    for (int edits = 0;; ++edits) {
        // More than 1000 edits is treated as a loop in the edit offsets.
        if (edits > 1000) throw FormatError("endless chain of edits");
        const Record edit = RecordAt(s, editOffset, s.size());
        if (edit.type != record::kUserEditAtom || edit.length < 28) {
            throw FormatError("no UserEditAtom at the current edit offset");
        }
        // Only the newest edit's document id is used.
        if (edits == 0) documentId = U32(&s[edit.body + 16]);
        // Offset 12 of the edit gives the position of that edit's persist directory.
        const Record dir = RecordAt(s, U32(&s[edit.body + 12]), s.size());
        if (dir.type != record::kPersistDirectoryAtom) throw FormatError("no persist directory");
        // Each run starts with a word whose low 20 bits give the first persist id and whose high
        // 12 bits give the number of offsets that follow: 0x00300001 gives ids 1, 2 and 3.
        for (std::size_t off = dir.body; off + 4 <= dir.body + dir.length;) {
            const std::uint32_t head = U32(&s[off]);
            const std::uint32_t first = head & 0xFFFFF;
            const std::uint32_t count = head >> 20;
            off += 4;
            for (std::uint32_t i = 0; i < count; ++i, off += 4) {
                if (off + 4 > dir.body + dir.length) throw FormatError("short persist directory");
                // try_emplace keeps the first offset stored for an id, and edits are walked newest
                // first, so older edits never overwrite newer ones.
                persist.try_emplace(first + i, U32(&s[off]));
            }
        }
        // Offset 8 of the edit links to the previous edit, and 0 ends the chain.
        editOffset = U32(&s[edit.body + 8]);
        if (editOffset == 0) break;
    }

    // Looks up an id's record and insists on the expected type, so a wrong persist entry fails
    // here instead of being walked as the wrong kind of record.
    auto object = [&](std::uint32_t id, std::uint16_t type) {
        const auto it = persist.find(id);
        if (it == persist.end()) throw FormatError("persist object missing");
        const Record r = RecordAt(s, it->second, s.size());
        if (r.type != type) throw FormatError("persist object of unexpected type");
        return r;
    };

    Presentation p;
    const Record document = object(documentId, record::kDocument);
    p.mediaRecords = CountMedia(s, document);
    std::vector<SlideEntry> entries;
    std::vector<SlideEntry> notesEntries;
    for (const Record& r : Children(s, document)) {
        // The document atom holds the slide width and height as 32-bit values at offsets 0 and 4,
        // the first slide number at 32 and the size type at 34; all four need 36 bytes.
        if (r.type == record::kDocumentAtom && r.length >= 36) {
            p.slideWidth = static_cast<std::int32_t>(U32(&s[r.body]));
            p.slideHeight = static_cast<std::int32_t>(U32(&s[r.body + 4]));
            p.firstSlideNumber = U16(&s[r.body + 32]);
            p.slideSizeType = U16(&s[r.body + 34]);
        } else if (r.type == record::kSlideListWithText && r.instance == 2) {
            for (const Record& c : Children(s, r)) {
                if (c.type == record::kSlidePersistAtom && c.length >= 4) {
                    notesEntries.push_back({U32(&s[c.body]), {}});
                }
            }
        } else if (r.type == record::kSlideListWithText && r.instance == 0) {
            // Within the slide list, a persist atom opens the next slide's entry, a text header
            // opens a new outline text for it, and the text atom after that header fills it in.
            // Texts before any header, and headers before any slide, are dropped.
            for (const Record& c : Children(s, r)) {
                if (c.type == record::kSlidePersistAtom && c.length >= 4) {
                    entries.push_back({U32(&s[c.body]), {}});
                } else if (c.type == record::kTextHeaderAtom && !entries.empty()) {
                    entries.back().outlineTexts.emplace_back();
                } else if (IsText(c) && !entries.empty() && !entries.back().outlineTexts.empty()) {
                    entries.back().outlineTexts.back() = Paragraphs(s, c);
                }
            }
        }
    }
    // Slides keep the order of the slide list. Notes entries carry no outline texts, so any
    // outline reference on a notes page throws.
    for (const SlideEntry& entry : entries) {
        Slide slide;
        WalkSlide(s, object(entry.persistId, record::kSlide), entry, slide);
        p.slides.push_back(std::move(slide));
    }
    for (const SlideEntry& entry : notesEntries) {
        Slide notes;
        WalkSlide(s, object(entry.persistId, record::kNotes), entry, notes);
        p.notes.push_back(std::move(notes));
    }
    return p;
}

// Scans the top-level records of the picture stream in order, keeping only the bitmap types listed
// below and skipping every other record by its length.
std::vector<Picture> ReadPictures(const Bytes& s) {
    std::vector<Picture> pictures;
    for (std::size_t off = 0; off < s.size();) {
        const Record r = RecordAt(s, off, s.size());
        off = r.body + r.length;
        // Bitmap blips: one or two 16-byte ids (two when the instance is odd),
        // a one-byte tag, then the image file.
        const bool bitmap = r.type == 0xF01D || r.type == 0xF01E || r.type == 0xF01F ||
                            r.type == 0xF029 || r.type == 0xF02A;
        if (!bitmap) continue;
        // Odd instances carry a second 16-byte id, giving 16 + 16 + 1 = 33 bytes before the image,
        // against 16 + 1 = 17 otherwise.
        const std::size_t header = (r.instance & 1) ? 33 : 17;
        if (r.length < header) throw FormatError("short picture record");
        Picture picture;
        picture.type = r.type;
        // The image is everything after that header up to the end of the record body.
        picture.data.assign(s.begin() + static_cast<std::ptrdiff_t>(r.body + header),
                            s.begin() + static_cast<std::ptrdiff_t>(r.body + r.length));
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

}  // namespace documents
