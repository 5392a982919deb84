#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace documents {

using Bytes = std::vector<std::uint8_t>;

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a compound file (structured storage, version 3 or 4): the header, the
// sector allocation table with its extension chain, the directory and the
// mini stream. Throws FormatError on anything malformed.
class CompoundFile {
public:
    explicit CompoundFile(Bytes bytes);

    // Names of the streams and storages directly inside the root storage.
    std::vector<std::string> RootEntries() const;

    // The stream of that name directly inside the root storage.
    std::optional<Bytes> Stream(const std::string& name) const;

private:
    struct Entry {
        std::string name;  // ASCII names only; other characters become '?'
        std::uint8_t type = 0;
        std::uint32_t left = 0, right = 0, child = 0;
        std::uint32_t start = 0;
        std::uint64_t size = 0;
    };

    Bytes Chain(const std::vector<std::uint32_t>& table, std::uint32_t start, const Bytes& area,
                std::size_t sectorSize, std::uint64_t size) const;
    const std::uint8_t* Sector(std::uint32_t index) const;
    void CollectChildren(std::uint32_t id, std::vector<std::uint32_t>& out, int depth) const;

    Bytes bytes_;
    std::size_t sectorSize_ = 512;
    std::size_t miniSectorSize_ = 64;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::vector<Entry> entries_;
    Bytes miniStream_;
};

std::uint16_t U16(const std::uint8_t* p);
std::uint32_t U32(const std::uint8_t* p);

}  // namespace documents
