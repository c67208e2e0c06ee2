/*
 * Steps through sibling chunks between two offsets and returns one header per call, until the
 * range is used up. Nested lists are returned but not entered; a caller enters one by building
 * another walker from its Chunk.
 */
#include "toolkit/avi/chunkwalker.h"

#include "toolkit/avi/avireader.h"

#include <cstdio>
#include <utility>

namespace tk::avi::detail {

std::string quoted(FourCC code)
{
    std::string text = "'";
    // The first character sits in the lowest byte, as fourcc packs it.
    for (int shift = 0; shift < 32; shift += 8) {
        const auto byte = static_cast<unsigned char>(code >> shift);
        if (byte >= 0x20 && byte < 0x7f) {
            text += static_cast<char>(byte);
        } else {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", byte);
            text += hex;
        }
    }
    return text + "'";
}

// Skips the 4-byte list type, which next() has already made sure is there.
ChunkWalker::ChunkWalker(const ByteSource& source, const Chunk& list)
    : ChunkWalker(source, list.dataAt + 4, list.end(), list.name())
{
}

ChunkWalker::ChunkWalker(const ByteSource& source, std::uint64_t begin, std::uint64_t end, std::string parentName)
    : source_(source)
    , position_(begin)
    , end_(end)
    , parentName_(std::move(parentName))
{
}

std::optional<Chunk> ChunkWalker::next()
{
    if (position_ >= end_)
        return std::nullopt;
    if (end_ - position_ < 8)
        throw Error("AVI: a chunk header is cut off at the end of " + parentName_);
    Chunk chunk;
    chunk.id = source_.u32(position_);
    chunk.size = source_.u32(position_ + 4);
    chunk.headerAt = position_;
    chunk.dataAt = position_ + 8;
    // At least 8 bytes were left, so dataAt is not past end_ and the subtraction cannot wrap.
    if (chunk.size > end_ - chunk.dataAt)
        throw Error("AVI: chunk " + quoted(chunk.id) + " of " + std::to_string(chunk.size)
                    + " bytes runs past the end of " + parentName_);
    if (chunk.id == fourcc("LIST") || chunk.id == fourcc("RIFF")) {
        if (chunk.size < 4)
            throw Error("AVI: a list in " + parentName_ + " is too short to hold its type");
        chunk.listType = source_.u32(chunk.dataAt);
    }
    // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
    const std::uint64_t padded = chunk.size + (chunk.size & 1);
    // A 5-byte chunk with data at 20 moves on to 26, or stops at 25 if the list ends there.
    position_ = padded > end_ - chunk.dataAt ? end_ : chunk.dataAt + padded;
    return chunk;
}

} // namespace tk::avi::detail
