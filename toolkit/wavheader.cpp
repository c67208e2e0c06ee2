/*
 * Decides from the first bytes of a WAV file and its total size whether the file can be played,
 * and if not, why. checkWav walks the chunks in file order, passing over unknown ones, and
 * remembers whether checkFormat has accepted a "fmt " chunk. The walk ends at the first "data"
 * chunk, whose length is measured against the frame size taken from that format.
 */
#include "toolkit/wavheader.h"

#include <cstring>

namespace tk {
namespace {

// Builds the value byte by byte, so neither the host's byte order nor the alignment of p matters:
// 44 AC 00 00 in hex gives 44100.
std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

// Needs four readable bytes at p, which callers ensure by checking the head's size first.
bool isTag(const std::uint8_t* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t formatPcm = 1;
constexpr std::uint16_t formatFloat = 3;
constexpr std::uint16_t formatExtensible = 0xFFFE;

WavCheck checkFormat(const std::uint8_t* fmt, std::uint32_t size)
{
    if (size < 16)
        return WavCheck::BadFormat;
    std::uint16_t format = le16(fmt);
    const std::uint16_t channels = le16(fmt + 2);
    const std::uint32_t rate = le32(fmt + 4);
    const std::uint32_t byteRate = le32(fmt + 8);
    const std::uint16_t blockAlign = le16(fmt + 12);
    const std::uint16_t bits = le16(fmt + 14);
    if (format == formatExtensible) {
        // The sub-format GUID starts with the plain format tag.
        if (size < 40)
            return WavCheck::BadFormat;
        // From here on the sub-format decides, so extensible PCM and float pass the same tests as
        // the plain ones.
        format = le16(fmt + 24);
    }
    if (format != formatPcm && format != formatFloat)
        return WavCheck::UnsupportedFormat;
    // PCM may have 8, 16 or 32 bits, float only 32.
    const bool bitsOk = format == formatPcm ? (bits == 8 || bits == 16 || bits == 32) : bits == 32;
    if (!bitsOk)
        return WavCheck::UnsupportedFormat;
    if (channels == 0 || channels > 8 || rate < 1000 || rate > 384000)
        return WavCheck::BadFormat;
    // For 32-bit stereo at 48000 Hz, blockAlign must be 8 and byteRate 384000.
    if (blockAlign != channels * (bits / 8) || byteRate != rate * blockAlign)
        return WavCheck::BadFormat;
    return WavCheck::Playable;
}

} // namespace

WavCheck checkWav(std::span<const std::uint8_t> head, std::uint64_t fileSize)
{
    if (head.size() < 12 || !isTag(head.data(), "RIFF") || !isTag(head.data() + 8, "WAVE"))
        return WavCheck::NotRiff;
    if (fileSize < head.size())
        return WavCheck::Truncated;

    // Chunks follow one another from byte 12, each padded to an even size. Positions
    // are 64-bit so that no size the file claims can wrap them.
    std::uint64_t pos = 12;
    // Stays 0 until a format is accepted; haveFormat guards its use in the "data" branch.
    std::uint16_t blockAlign = 0;
    bool haveFormat = false;
    while (pos + 8 <= fileSize) {
        // The head ends before the next chunk header; the answer names what had not been found by
        // then.
        if (pos + 8 > head.size())
            return haveFormat ? WavCheck::NoData : WavCheck::NoFormat;
        const std::uint8_t* chunk = head.data() + pos;
        const std::uint32_t size = le32(chunk + 4);
        const std::uint64_t body = pos + 8;
        if (isTag(chunk, "data")) {
            // Tested before the length, so "data" ahead of "fmt " gives NoFormat even if it is
            // also cut short.
            if (!haveFormat)
                return WavCheck::NoFormat;
            if (body + size > fileSize)
                return WavCheck::Truncated;
            return size >= blockAlign ? WavCheck::Playable : WavCheck::NoData;
        }
        if (body + size > fileSize)
            return WavCheck::Truncated;
        if (isTag(chunk, "fmt ")) {
            // Keeps checkFormat inside the head when the chunk fits the file but not the bytes in
            // hand.
            if (body + size > head.size())
                return WavCheck::BadFormat;
            const WavCheck format = checkFormat(head.data() + body, size);
            if (format != WavCheck::Playable)
                return format;
            blockAlign = le16(head.data() + body + 12);
            haveFormat = true;
        }
        // Skips the pad byte after an odd size: a body at 44 with 5 bytes puts the next chunk at
        // 50.
        pos = body + size + (size & 1u);
    }
    // Reached when fewer than 8 bytes are left, too few for another chunk header.
    return haveFormat ? WavCheck::NoData : WavCheck::NoFormat;
}

} // namespace tk
