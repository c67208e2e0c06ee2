/*
 * Walks the header list once and turns it into a VideoFormat, throwing Error for a clip that
 * cannot be played. readVideoFormat drives the walk: for each stream list, findStreamChunks picks
 * out the two chunks it needs, and the first video stream's format goes through readBitmapInfo,
 * which calls readPalette for 8-bit clips. The frame time is settled by frameMicros only after the
 * walk, because it draws on both the main header and the stream header. Sizes are checked before
 * the fields they cover are read.
 */
#include "toolkit/avi/videoformat.h"

#include "toolkit/avi/avilimits.h"
#include "toolkit/avi/avireader.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tk::avi::detail {
namespace {

constexpr std::uint64_t mainHeaderBytes = 56;
constexpr std::uint64_t streamHeaderBytes = 48; // older writers leave off the frame rectangle
// Serves as the minimum both for the chunk and for the header size written inside it.
constexpr std::uint64_t bitmapHeaderBytes = 40;
constexpr std::uint32_t biRgb = 0;
constexpr std::uint32_t biRle8 = 1;
constexpr int maxStreamNumber = 99; // frame chunk ids hold the number in two decimal digits

// Either member stays empty when its chunk is absent, so the caller must test it before use.
struct StreamList {
    std::optional<Chunk> header;
    std::optional<Chunk> format;
};

StreamList findStreamChunks(const ByteSource& source, const Chunk& strl)
{
    StreamList found;
    ChunkWalker walker(source, strl);
    while (const auto chunk = walker.next()) {
        // The first chunk of each kind wins; later duplicates fall through both tests and are
        // ignored.
        if (chunk->id == fourcc("strh") && !found.header)
            found.header = chunk;
        else if (chunk->id == fourcc("strf") && !found.format)
            found.format = chunk;
    }
    return found;
}

// Small numbers are the bitmap compression types (BI_BITFIELDS, BI_RLE4, ...); others are codec codes.
std::string describeCompression(std::uint32_t compression)
{
    return compression < 256 ? "type " + std::to_string(compression) : quoted(compression);
}

// Needs headerSize to be no larger than strf.size, which readBitmapInfo has checked; otherwise the
// unsigned subtraction would wrap to a huge entry count. A 1064-byte chunk with a 40-byte header
// has 1024 bytes left, so 256 entries.
std::vector<std::uint32_t> readPalette(const ByteSource& source, const Chunk& strf, std::uint32_t headerSize,
                                       std::uint32_t colorsUsed)
{
    const std::uint64_t entriesPresent = (strf.size - headerSize) / 4;
    std::uint64_t count = colorsUsed;
    // Zero means the count is not stated, so whatever entries are present are used, up to 256. A
    // stated count is never trimmed: it is either met in full or refused.
    if (colorsUsed == 0)
        count = std::min<std::uint64_t>(256, entriesPresent);
    else if (colorsUsed > 256)
        throw Error("AVI: the palette claims " + std::to_string(colorsUsed) + " colours, more than 256");
    else if (colorsUsed > entriesPresent)
        throw Error("AVI: the palette of " + std::to_string(colorsUsed) + " colours runs past its 'strf' chunk");
    // Reached only when no count was stated and fewer than four bytes follow the header.
    if (count == 0)
        throw Error("AVI: an 8-bit clip has no palette");
    std::vector<std::uint32_t> palette;
    palette.reserve(count);
    // The top byte of each stored entry is dropped and replaced with full opacity, so 0x00112233
    // becomes 0xFF112233. The palette starts after the stated header size, not after a fixed 40
    // bytes.
    for (std::uint64_t i = 0; i < count; ++i)
        palette.push_back(0xFF000000u | (source.u32(strf.dataAt + headerSize + 4 * i) & 0x00FFFFFFu));
    return palette;
}

// Fills in all of the format except the stream number and the frame time, which readVideoFormat
// sets.
void readBitmapInfo(const ByteSource& source, const Chunk& strf, VideoFormat& format)
{
    // Every fixed offset read below lies within these 40 bytes.
    if (strf.size < bitmapHeaderBytes)
        throw Error("AVI: the video format chunk 'strf' is too short for a bitmap header");
    const std::uint32_t headerSize = source.u32(strf.dataAt);
    // A longer header is accepted, and its extra fields are skipped. The upper bound is what
    // readPalette's subtraction relies on.
    if (headerSize < bitmapHeaderBytes || headerSize > strf.size)
        throw Error("AVI: the bitmap header size " + std::to_string(headerSize) + " does not fit its 'strf' chunk");
    // Held in 64 bits so that the most negative 32-bit height can be negated and the pixel count
    // multiplied without overflow.
    const std::int64_t width = source.i32(strf.dataAt + 4);
    const std::int64_t height = source.i32(strf.dataAt + 8);
    const int bitCount = source.u16(strf.dataAt + 14);
    const std::uint32_t compression = source.u32(strf.dataAt + 16);
    const std::uint32_t colorsUsed = source.u32(strf.dataAt + 32);

    if (width <= 0 || height == 0)
        throw Error("AVI: the frame size " + std::to_string(width) + " by " + std::to_string(height)
                    + " has no pixels");
    // The sign carries only the row order: a height of -240 means 240 rows with topDown set.
    const std::int64_t rows = height < 0 ? -height : height;
    if (width > limits::maxSide || rows > limits::maxSide
        || static_cast<std::uint64_t>(width * rows) > limits::maxTotalPixels)
        throw Error("AVI: the frame size " + std::to_string(width) + " by " + std::to_string(rows) + " is too large");

    // The compression decides which bit depths are allowed, so the depth is checked inside each
    // branch. RLE8 also rules out a negative height.
    if (compression == biRgb) {
        if (bitCount != 8 && bitCount != 16 && bitCount != 24 && bitCount != 32)
            throw Error("AVI: uncompressed frames of " + std::to_string(bitCount)
                        + " bits per pixel cannot be played (only 8, 16, 24 and 32)");
        format.encoding = Encoding::rgb;
    } else if (compression == biRle8) {
        if (bitCount != 8)
            throw Error("AVI: RLE8 frames must have 8 bits per pixel, not " + std::to_string(bitCount));
        if (height < 0)
            throw Error("AVI: RLE8 frames must be stored bottom-up");
        format.encoding = Encoding::rle8;
    } else {
        throw Error("AVI: video compressed as " + describeCompression(compression)
                    + " cannot be played (only uncompressed and RLE8)");
    }
    format.width = static_cast<int>(width);
    format.height = static_cast<int>(rows);
    format.topDown = height < 0;
    format.bitCount = bitCount;
    // Other depths leave the palette empty, and their colour count is ignored.
    if (bitCount == 8)
        format.palette = readPalette(source, strf, headerSize, colorsUsed);
}

// A nonzero time in the main header wins over the stream's own rate. Otherwise scale / rate is
// seconds per frame: scale 1 and rate 15 give 1000000 / 15 = 66666 microseconds. The scale is
// widened first, since the product can exceed 32 bits.
std::int64_t frameMicros(std::uint32_t mainMicros, std::uint32_t scale, std::uint32_t rate)
{
    std::int64_t micros = 0;
    if (mainMicros != 0)
        micros = mainMicros;
    else if (scale != 0 && rate != 0)
        micros = static_cast<std::int64_t>(scale) * 1'000'000 / rate;
    else
        throw Error("AVI: the clip gives no frame rate");
    // The division truncates, so scale 1 with rate 2000000 yields 0 before the clamp applies the
    // lower limit.
    return std::clamp(micros, limits::minFrameMicros, limits::maxFrameMicros);
}

} // namespace

VideoFormat readVideoFormat(const ByteSource& source, const Chunk& hdrl)
{
    // Optional, to tell a missing 'avih' from one that holds zero; zero is accepted and makes
    // frameMicros fall back on the stream's rate.
    std::optional<std::uint32_t> mainMicros;
    std::optional<VideoFormat> video;
    std::uint32_t scale = 0;
    std::uint32_t rate = 0;
    int streamNumber = 0;

    ChunkWalker walker(source, hdrl);
    while (const auto chunk = walker.next()) {
        if (chunk->id == fourcc("avih") && !mainMicros) {
            if (chunk->size < mainHeaderBytes)
                throw Error("AVI: the main header 'avih' is too short");
            mainMicros = source.u32(chunk->dataAt);
        } else if (chunk->isList(fourcc("strl"))) {
            const StreamList stream = findStreamChunks(source, *chunk);
            if (!stream.header)
                throw Error("AVI: stream " + std::to_string(streamNumber) + " has no header 'strh'");
            if (stream.header->size < streamHeaderBytes)
                throw Error("AVI: the stream header 'strh' is too short");
            const FourCC type = source.u32(stream.header->dataAt);
            // Tested for every stream, so audio is refused even when it comes after the video
            // stream.
            if (type == fourcc("auds"))
                throw Error("AVI: the clip has an audio stream, and clips with sound cannot be played");
            // Further video streams are passed over but still counted.
            if (type == fourcc("vids") && !video) {
                if (streamNumber > maxStreamNumber)
                    throw Error("AVI: the video stream's number is past 99");
                if (!stream.format)
                    throw Error("AVI: the video stream has no format 'strf'");
                video.emplace();
                video->streamNumber = streamNumber;
                readBitmapInfo(source, *stream.format, *video);
                // Both offsets lie inside the 48 bytes checked above.
                scale = source.u32(stream.header->dataAt + 20);
                rate = source.u32(stream.header->dataAt + 24);
            }
            // Counts stream lists of every type, because the number is the stream's position in
            // the header: a video stream that follows one other stream gets 1, and its chunks are
            // named "01db" or "01dc".
            ++streamNumber;
        }
    }
    if (!mainMicros)
        throw Error("AVI: the main header 'avih' is missing");
    if (!video)
        throw Error("AVI: the clip has no video stream");
    video->frameMicros = frameMicros(*mainMicros, scale, rate);
    return *video;
}

} // namespace tk::avi::detail
