#include "toolkit/rules/riffchunks.h"

#include <cstring>

namespace tk {
namespace {

// A size field: little-endian in RIFF, big-endian in RIFX.
std::uint32_t size32(std::span<const std::uint8_t> bytes, std::size_t at, bool bigEndian)
{
    const std::uint32_t b0 = bytes[at], b1 = bytes[at + 1], b2 = bytes[at + 2], b3 = bytes[at + 3];
    return bigEndian ? b0 << 24 | b1 << 16 | b2 << 8 | b3 : b3 << 24 | b2 << 16 | b1 << 8 | b0;
}

bool tagIs(std::span<const std::uint8_t> bytes, std::size_t at, const char* tag)
{
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

constexpr std::size_t chunkHeader = 8;

// Walks the chunks in [begin, end): each must end by `end`, a pad byte after an odd size
// aside (a writer may leave out the last one). Inside a LIST the sub-chunks must fill it:
// a decoder reads a sub-chunk header that starts there whole, from bytes past the LIST,
// and a size near 2^32 read so makes libsndfile's 32-bit count of the LIST wrap round.
RiffLayout walk(std::span<const std::uint8_t> bytes, std::size_t begin, std::size_t end, bool topLevel, bool bigEndian)
{
    std::size_t at = begin;
    for (;;) {
        if (end - at < chunkHeader) {
            if (!topLevel && end - at > 1)
                return RiffLayout::Broken;
            break;
        }
        const std::uint64_t size = size32(bytes, at + 4, bigEndian);
        const std::uint64_t body = at + chunkHeader;
        if (body + size > end)
            return topLevel && tagIs(bytes, at, "data") ? RiffLayout::Truncated : RiffLayout::Broken;
        if (topLevel && tagIs(bytes, at, "LIST") && size >= 4) {
            const RiffLayout inner = walk(bytes, static_cast<std::size_t>(body + 4),
                                          static_cast<std::size_t>(body + size), false, bigEndian);
            if (inner != RiffLayout::Sound)
                return RiffLayout::Broken;
        }
        const std::uint64_t next = body + size + (size & 1);
        if (next >= end)
            break;
        at = static_cast<std::size_t>(next);
    }
    return RiffLayout::Sound;
}

} // namespace

RiffLayout checkRiffLayout(std::span<const std::uint8_t> file)
{
    if (file.size() < 12 || !(tagIs(file, 0, "RIFF") || tagIs(file, 0, "RIFX")) || !tagIs(file, 8, "WAVE"))
        return RiffLayout::NotRiff;
    return walk(file, 12, file.size(), true, tagIs(file, 0, "RIFX"));
}

} // namespace tk
