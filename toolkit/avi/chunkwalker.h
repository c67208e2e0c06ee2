// Walks the chunks of one RIFF list, checking that each lies wholly inside it.
#pragma once

#include "toolkit/avi/bytesource.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tk::avi::detail {

using FourCC = std::uint32_t;

constexpr FourCC fourcc(const char (&text)[5])
{
    return static_cast<FourCC>(static_cast<unsigned char>(text[0]))
           | static_cast<FourCC>(static_cast<unsigned char>(text[1])) << 8
           | static_cast<FourCC>(static_cast<unsigned char>(text[2])) << 16
           | static_cast<FourCC>(static_cast<unsigned char>(text[3])) << 24;
}

// The code quoted for messages, with bytes that are not printable shown in hex.
std::string quoted(FourCC code);

struct Chunk {
    FourCC id = 0;
    FourCC listType = 0; // for RIFF and LIST chunks only
    std::uint64_t headerAt = 0;
    std::uint64_t dataAt = 0;
    std::uint64_t size = 0;

    bool isList(FourCC type) const { return id == fourcc("LIST") && listType == type; }
    std::uint64_t end() const { return dataAt + size; }
    std::string name() const { return quoted(listType != 0 ? listType : id); }
};

class ChunkWalker {
public:
    // Walks the contents of a RIFF or LIST chunk (after its list type).
    ChunkWalker(const ByteSource& source, const Chunk& list);
    ChunkWalker(const ByteSource& source, std::uint64_t begin, std::uint64_t end, std::string parentName);

    std::optional<Chunk> next();

private:
    const ByteSource& source_;
    std::uint64_t position_;
    std::uint64_t end_;
    std::string parentName_;
};

} // namespace tk::avi::detail
