/*
 * Walks the blocks of a GIF held in memory and collects one delay per image, without decoding
 * pixels. Reader keeps the position; the walk asks has() before it reads or skips, and gives up at
 * the first block that does not fit. A graphic control block sets a pending delay, which the next
 * complete image takes.
 */
#include "toolkit/rules/gifdelays.h"

#include <cstring>

namespace tk {
namespace {

constexpr std::uint8_t extensionIntroducer = 0x21;
constexpr std::uint8_t imageSeparator = 0x2C;
constexpr std::uint8_t trailer = 0x3B;
constexpr std::uint8_t graphicControlLabel = 0xF9;

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    // Subtracting cannot wrap, because pos_ never passes the end as long as each skip() follows a
    // has() for the same bytes.
    bool has(std::size_t count) const { return count <= bytes_.size() - pos_; }
    std::uint8_t byte(std::size_t offset = 0) const { return bytes_[pos_ + offset]; }
    void skip(std::size_t count) { pos_ += count; }

    // Skips a chain of data sub-blocks up to and including its zero-length terminator.
    bool skipSubBlocks()
    {
        while (has(1)) {
            const std::size_t length = byte();
            if (!has(1 + length))
                return false;
            skip(1 + length);
            if (length == 0)
                return true;
        }
        return false;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// The low three bits give the table's size: 0x80 means 2 colours, 6 bytes, and 0x87 means 256
// colours, 768 bytes. Without the top bit there is no table.
std::size_t colourTableBytes(std::uint8_t flags)
{
    return (flags & 0x80) ? 3u * (2u << (flags & 0x07)) : 0u;
}

} // namespace

std::vector<int> gifFrameDelays(std::span<const std::uint8_t> bytes)
{
    std::vector<int> delays;
    Reader in(bytes);
    constexpr std::size_t headerAndScreen = 6 + 7;
    if (!in.has(headerAndScreen) || std::memcmp(bytes.data(), "GIF8", 4) != 0)
        return delays;
    const std::uint8_t screenFlags = in.byte(10);
    in.skip(headerAndScreen);
    if (!in.has(colourTableBytes(screenFlags)))
        return delays;
    in.skip(colourTableBytes(screenFlags));

    int pendingDelay = 0;
    while (in.has(1)) {
        const std::uint8_t block = in.byte();
        if (block == trailer)
            break;
        if (block == extensionIntroducer) {
            if (!in.has(2))
                break;
            const std::uint8_t label = in.byte(1);
            // A graphic control block: size 4, flags, delay (little-endian), transparent index.
            if (label == graphicControlLabel && in.has(2 + 5) && in.byte(2) == 4)
                pendingDelay = in.byte(4) | in.byte(5) << 8;
            // Stops at the first sub-block's length byte, where skipSubBlocks() has to begin.
            in.skip(2);
            if (!in.skipSubBlocks())
                break;
        } else if (block == imageSeparator) {
            constexpr std::size_t descriptor = 10;
            if (!in.has(descriptor))
                break;
            const std::size_t localTable = colourTableBytes(in.byte(9));
            if (!in.has(descriptor + localTable + 1))
                break;
            in.skip(descriptor + localTable + 1); // and the LZW minimum code size
            if (!in.skipSubBlocks())
                break;
            // Reached only once the image's data has ended properly, so an image cut off by the
            // end of the file gets no entry.
            delays.push_back(pendingDelay);
            // Keeps an image without its own control block from inheriting this delay.
            pendingDelay = 0;
        } else {
            break;
        }
    }
    return delays;
}

} // namespace tk
