/*
 * Decides from the first bytes of a WAV file and its total size whether the file can be played,
 * and if not, why. checkWav tests the RIFF frame and the size limits, has checkFormat judge the
 * "fmt " chunk, then steps from chunk to chunk until it meets "data". Each length is tested before
 * the bytes it covers are read, so the order of the checks matters.
 */
#include "toolkit/rules/wavheader.h"

#include <cstring>

namespace tk {
namespace {

std::uint32_t le32(const std::uint8_t* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}

bool isTag(const std::uint8_t* p, const char* tag)
{
    return std::memcmp(p, tag, 4) == 0;
}

constexpr std::uint16_t formatPcm = 1;

WavCheck checkFormat(const std::uint8_t* fmt, std::uint32_t size)
{
    // The fields read below end at byte 16. An odd size would put a pad byte before the next
    // chunk.
    if (size < 16 || size % 2 != 0)
        return WavCheck::BadFormat;
    const std::uint16_t format = le16(fmt);
    const std::uint16_t channels = le16(fmt + 2);
    const std::uint32_t rate = le32(fmt + 4);
    const std::uint32_t byteRate = le32(fmt + 8);
    const std::uint16_t blockAlign = le16(fmt + 12);
    const std::uint16_t bits = le16(fmt + 14);
    if (format != formatPcm || (bits != 8 && bits != 16 && bits != 32))
        return WavCheck::UnsupportedFormat;
    if (channels == 0 || channels > 8 || rate < 1000 || rate > 384000)
        return WavCheck::BadFormat;
    // For 16-bit stereo at 44100 Hz, blockAlign must be 4 and byteRate 176400. The limits above
    // keep the product within 32 bits.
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
    if (fileSize > maxWavBytes)
        return WavCheck::TooLarge;

    // "fmt " comes first at byte 12; then chunks follow one another up to "data".
    // Positions are 64-bit so that no size the file claims can wrap them.
    if (head.size() < 16 || !isTag(head.data() + 12, "fmt "))
        return WavCheck::NoFormat;
    if (head.size() < 20)
        return WavCheck::Truncated;
    const std::uint32_t formatSize = le32(head.data() + 16);
    if (20 + std::uint64_t(formatSize) > fileSize)
        return WavCheck::Truncated;
    // The chunk lies inside the file but goes on past the bytes in hand; checkFormat must not be
    // given a pointer to it.
    if (20 + std::uint64_t(formatSize) > head.size())
        return WavCheck::BadFormat;
    if (const WavCheck format = checkFormat(head.data() + 20, formatSize); format != WavCheck::Playable)
        return format;
    // checkFormat has passed, so the chunk has at least 16 bytes and blockAlign is not zero.
    const std::uint16_t blockAlign = le16(head.data() + 20 + 12);

    std::uint64_t pos = 20 + std::uint64_t(formatSize);
    while (pos + 8 <= fileSize) {
        // The file goes on but the head ends here, so the next chunk header cannot be read.
        if (pos + 8 > head.size())
            return WavCheck::NoData;
        const std::uint8_t* chunk = head.data() + pos;
        const std::uint32_t size = le32(chunk + 4);
        const std::uint64_t body = pos + 8;
        if (body + size > fileSize)
            return WavCheck::Truncated;
        // Less than one frame counts as no sound: 3 bytes with a blockAlign of 4 give NoData.
        if (isTag(chunk, "data"))
            return size >= blockAlign ? WavCheck::Playable : WavCheck::NoData;
        if (size % 2 != 0)
            return WavCheck::UnsupportedLayout;
        // Moves on by at least the 8 header bytes, so the loop ends even when chunks are empty.
        pos = body + size;
    }
    return WavCheck::NoData;
}

} // namespace tk
