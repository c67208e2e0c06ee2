// Writes small AVI clips for the reader's tests and the fuzzer's seeds, with the places
// of the fields that hostile variants patch.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tk::avi::testclips {

using Bytes = std::vector<std::uint8_t>;

enum class Index { none, fromMovi, fromFileStart };

struct ClipRecipe {
    std::int32_t width = 3;
    std::int32_t height = 2; // negative: rows stored top row first
    std::uint16_t bitCount = 8;
    std::uint32_t compression = 0;      // 0 uncompressed, 1 RLE8, or a codec's code
    std::vector<std::uint32_t> palette; // 0xRRGGBB
    std::uint32_t colorsUsed = 0;
    std::uint32_t sizeImage = 0;
    std::vector<Bytes> frames; // each frame chunk's payload
    std::uint32_t microsPerFrame = 100'000;
    std::uint32_t scale = 1;
    std::uint32_t rate = 10;
    Index index = Index::fromMovi;
    bool junk = false;                      // JUNK, vprp, ix## and INFO chunks wherever a writer may put them
    bool recLists = false;                  // every frame inside its own LIST 'rec '
    std::vector<std::string> streamsBefore; // types of streams written before the video stream
};

// Offsets (from the file's start) of the fields hostile variants patch.
struct ClipLayout {
    std::size_t riffSize = 0;
    std::size_t hdrlSize = 0;
    std::size_t avihSize = 0;
    std::size_t avihMicros = 0;
    std::size_t strlSize = 0;
    std::size_t strhSize = 0;
    std::size_t strhType = 0;
    std::size_t strfId = 0;
    std::size_t strfSize = 0;
    std::size_t bitmap = 0; // BITMAPINFOHEADER: biSize at +0, biWidth +4, biHeight +8, ...
    std::size_t moviSize = 0;
    std::size_t moviType = 0;
    std::size_t firstRecSize = 0;
    std::size_t firstFrameSize = 0;
    std::size_t idx1Header = 0;
    std::size_t idx1Size = 0;
    std::size_t idx1Entries = 0;
};

struct WrittenClip {
    Bytes bytes;
    ClipLayout at;
};

WrittenClip writeClip(const ClipRecipe& recipe);

// DIB rows from samples given top row first: palette indices, 5-5-5 words, 0xRRGGBB, or
// for 32 bits 0xXXRRGGBB; each row padded to 4 bytes with non-zero filler.
Bytes packRows(std::span<const std::uint32_t> samples, std::int32_t width, std::int32_t height, int bitCount);

void putU16(Bytes& bytes, std::size_t at, std::uint16_t value);
void putU32(Bytes& bytes, std::size_t at, std::uint32_t value);

// RLE8 codes, written as they read.
class Rle8 {
public:
    Rle8& run(std::uint8_t count, std::uint8_t index);
    Rle8& absolute(std::initializer_list<std::uint8_t> indexes);
    Rle8& delta(std::uint8_t right, std::uint8_t up);
    Rle8& endOfLine();
    Rle8& endOfBitmap();
    Bytes bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

} // namespace tk::avi::testclips
