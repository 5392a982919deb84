/*
 * Parses a compound file held in memory. The constructor does all the work in one pass: it checks
 * the header and gathers the allocation table's sectors from the header and its extension chain.
 * It then reads the directory through that table into entries_, and loads the mini allocation
 * table and the mini stream held by the root entry. RootEntries and Stream only read this state,
 * walking the root's child tree to find names and following either the regular or the mini chain
 * to gather a stream's bytes. Any index past the file, a table or the directory ends in
 * FormatError.
 */
#include "compound_file.h"

#include <algorithm>
#include <array>

namespace documents {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::uint32_t kNoStream = 0xFFFFFFFF;
// Sector numbers above kMaxRegular are markers, not positions: kEndOfChain ends a chain and
// kNoStream marks an absent tree link.
constexpr std::uint32_t kMaxRegular = 0xFFFFFFFA;
constexpr std::uint8_t kStream = 2;
constexpr std::uint8_t kRoot = 5;

}  // namespace

// Little-endian: the bytes FE FF give 0xFFFE, the value the byte order check expects.
std::uint16_t U16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

CompoundFile::CompoundFile(Bytes bytes) : bytes_(std::move(bytes)) {
    // The header fills the first 512 bytes, so anything shorter cannot be read.
    if (bytes_.size() < 512 || !std::equal(kSignature.begin(), kSignature.end(), bytes_.begin())) {
        throw FormatError("no compound file signature");
    }
    const std::uint8_t* h = bytes_.data();
    if (U16(h + 0x1C) != 0xFFFE) throw FormatError("byte order mark is not little-endian");
    const std::uint16_t major = U16(h + 0x1A);
    const std::uint16_t sectorShift = U16(h + 0x1E);
    // Version 3 pairs with a shift of 9 (512-byte sectors) and version 4 with a shift of 12
    // (4096-byte sectors); any other pairing is refused.
    if (!((major == 3 && sectorShift == 9) || (major == 4 && sectorShift == 12))) {
        throw FormatError("unknown version or sector size");
    }
    sectorSize_ = std::size_t{1} << sectorShift;
    // A shift of 6 here gives 64-byte mini sectors.
    miniSectorSize_ = std::size_t{1} << U16(h + 0x20);
    const std::uint32_t fatSectors = U32(h + 0x2C);
    const std::uint32_t firstDirectory = U32(h + 0x30);
    miniCutoff_ = U32(h + 0x38);
    const std::uint32_t firstMiniFat = U32(h + 0x3C);
    std::uint32_t difatSector = U32(h + 0x44);
    const std::uint32_t difatSectors = U32(h + 0x48);

    // The allocation table's own sectors: 109 in the header, the rest in the
    // extension chain, whose sectors end with the link to the next one.
    std::vector<std::uint32_t> fatSectorList;
    for (int i = 0; i < 109; ++i) fatSectorList.push_back(U32(h + 0x4C + 4 * i));
    // With 512-byte sectors, perSector is 128: each extension sector adds 127 table sectors, and
    // its last slot links to the next extension sector.
    const std::size_t perSector = sectorSize_ / 4;
    for (std::uint32_t n = 0; n < difatSectors; ++n) {
        const std::uint8_t* s = Sector(difatSector);
        for (std::size_t i = 0; i + 1 < perSector; ++i) fatSectorList.push_back(U32(s + 4 * i));
        difatSector = U32(s + 4 * (perSector - 1));
    }
    // Unused slots in the header and extension sectors hold marker values above kMaxRegular.
    // Dropping them leaves only real sector numbers, whose count must match the header's.
    fatSectorList.erase(std::remove_if(fatSectorList.begin(), fatSectorList.end(),
                                       [](std::uint32_t s) { return s > kMaxRegular; }),
                        fatSectorList.end());
    if (fatSectorList.size() != fatSectors) throw FormatError("allocation table count mismatch");
    for (std::uint32_t s : fatSectorList) {
        const std::uint8_t* p = Sector(s);
        // Each table sector adds perSector next-sector links, so fat_ is indexed directly by
        // sector number.
        for (std::size_t i = 0; i < perSector; ++i) fat_.push_back(U32(p + 4 * i));
    }

    // A size of 0 keeps the whole directory chain. Each 128-byte slot is one entry, four per
    // 512-byte sector.
    const Bytes directory = Chain(fat_, firstDirectory, bytes_, sectorSize_, 0);
    for (std::size_t off = 0; off + 128 <= directory.size(); off += 128) {
        const std::uint8_t* d = directory.data() + off;
        Entry e;
        const std::uint16_t nameBytes = U16(d + 0x40);
        // nameBytes counts the terminating null, so the loop stops two bytes early: for "Root",
        // nameBytes is 10 and i takes 0, 2, 4 and 6. The 62 cap keeps reads inside the 64-byte
        // name field.
        for (std::size_t i = 0; i + 2 < nameBytes && i < 62; i += 2) {
            const std::uint16_t c = U16(d + i);
            e.name.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        }
        e.type = d[0x42];
        e.left = U32(d + 0x44);
        e.right = U32(d + 0x48);
        e.child = U32(d + 0x4C);
        e.start = U32(d + 0x74);
        e.size = U32(d + 0x78);
        // Version 3 files use only the low 32 bits of the size; the high word is added only for
        // version 4.
        if (major == 4) e.size |= static_cast<std::uint64_t>(U32(d + 0x7C)) << 32;
        entries_.push_back(e);
    }
    // Entry 0 must be the root, because every lookup starts from its child link.
    if (entries_.empty() || entries_[0].type != kRoot) throw FormatError("no root entry");

    // A start of kEndOfChain means there are no mini sectors, and miniFat_ and miniStream_ stay
    // empty.
    if (firstMiniFat != kEndOfChain) {
        const Bytes table = Chain(fat_, firstMiniFat, bytes_, sectorSize_, 0);
        for (std::size_t i = 0; i + 4 <= table.size(); i += 4) miniFat_.push_back(U32(&table[i]));
    }
    if (entries_[0].start != kEndOfChain) {
        // The root entry's chain in regular sectors is the mini stream itself, cut to the root's
        // recorded size.
        miniStream_ = Chain(fat_, entries_[0].start, bytes_, sectorSize_, entries_[0].size);
    }
}

const std::uint8_t* CompoundFile::Sector(std::uint32_t index) const {
    // Sector 0 starts right after the header, so with 512-byte sectors, sector 0 is at byte 512
    // and sector 3 at byte 2048.
    const std::size_t offset = (static_cast<std::size_t>(index) + 1) * sectorSize_;
    if (index > kMaxRegular || offset + sectorSize_ > bytes_.size()) {
        throw FormatError("sector outside the file");
    }
    return bytes_.data() + offset;
}

// Follows a sector chain through `table`. Regular sectors live in the file
// after the header; mini sectors live back to back in the mini stream.
// A `size` of 0 takes the whole chain.
Bytes CompoundFile::Chain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                          const Bytes& area, std::size_t sectorSize, std::uint64_t size) const {
    // When area is bytes_ itself, sector n sits one sector past the header. Otherwise area is the
    // mini stream, where mini sector n starts at n times the mini sector size with no header to
    // skip.
    const bool regular = &area == &bytes_;
    Bytes out;
    std::uint32_t sector = start;
    std::size_t steps = 0;
    while (sector != kEndOfChain) {
        // A chain can visit each table slot at most once, so taking more steps than there are
        // slots means a cycle. An index past the table is refused as well.
        if (sector >= table.size() || ++steps > table.size()) {
            throw FormatError("broken sector chain");
        }
        const std::size_t offset = (regular ? sector + std::size_t{1} : sector) * sectorSize;
        if (offset + sectorSize > area.size()) throw FormatError("sector outside its area");
        out.insert(out.end(), area.begin() + static_cast<std::ptrdiff_t>(offset),
                   area.begin() + static_cast<std::ptrdiff_t>(offset + sectorSize));
        sector = table[sector];
    }
    // The chain covers whole sectors: a 100-byte stream in 64-byte mini sectors takes 2 of them,
    // 128 bytes, which are then cut back to 100.
    if (size != 0) {
        if (out.size() < size) throw FormatError("stream shorter than its size");
        out.resize(size);
    }
    return out;
}

void CompoundFile::CollectChildren(std::uint32_t id, std::vector<std::uint32_t>& out,
                                   int depth) const {
    // Walks the binary tree in order (left, self, right); kNoStream marks a missing link.
    if (id == kNoStream) return;
    // The depth bound turns a cycle in the left and right links into a FormatError instead of
    // endless recursion.
    if (id >= entries_.size() || depth > 64) throw FormatError("broken directory tree");
    CollectChildren(entries_[id].left, out, depth + 1);
    out.push_back(id);
    CollectChildren(entries_[id].right, out, depth + 1);
}

std::vector<std::string> CompoundFile::RootEntries() const {
    std::vector<std::uint32_t> ids;
    // Only the root's direct children are listed; the contents of nested storages are not walked.
    CollectChildren(entries_[0].child, ids, 0);
    std::vector<std::string> names;
    for (std::uint32_t id : ids) names.push_back(entries_[id].name);
    return names;
}

std::optional<Bytes> CompoundFile::Stream(const std::string& name) const {
    std::vector<std::uint32_t> ids;
    CollectChildren(entries_[0].child, ids, 0);
    for (std::uint32_t id : ids) {
        const Entry& e = entries_[id];
        if (e.name != name) continue;
        // The first entry with a matching name decides the result: a storage of that name gives
        // nullopt even if a stream of the same name exists elsewhere.
        if (e.type != kStream) return std::nullopt;
        if (e.size == 0) return Bytes{};
        // Sizes below the cutoff live in the mini stream: with the usual 4096 cutoff, a 4095-byte
        // stream uses mini sectors and a 4096-byte stream uses regular ones.
        if (e.size < miniCutoff_) {
            return Chain(miniFat_, e.start, miniStream_, miniSectorSize_, e.size);
        }
        return Chain(fat_, e.start, bytes_, sectorSize_, e.size);
    }
    return std::nullopt;
}

}  // namespace documents
