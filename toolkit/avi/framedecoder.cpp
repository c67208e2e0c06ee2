/*
 * Decodes the frames of one clip onto a single picture that lasts from frame to frame. decode
 * picks the RGB or RLE8 path by the format's encoding, and both write opaque 32-bit pixels into
 * picture_. Because a frame may build on the one before, frames must be decoded in clip order.
 * Broken data throws Error with the frame number in its message.
 */
#include "toolkit/avi/framedecoder.h"

#include "toolkit/avi/avireader.h"

#include <algorithm>
#include <string>

namespace tk::avi::detail {
namespace {

constexpr std::uint32_t opaque = 0xFF000000u;

// Repeats the top bits in the low ones so that the full range is reached: 31 gives 248 | 7 = 255,
// and 0 stays 0.
std::uint32_t expandFiveBits(std::uint32_t value)
{
    return value << 3 | value >> 2;
}

std::string frameName(std::size_t frameNumber)
{
    return "frame " + std::to_string(frameNumber);
}

// Reads the RLE8 codes of one frame, checking that each lies wholly in the chunk.
class RleCursor {
public:
    RleCursor(std::span<const std::uint8_t> data, std::size_t frameNumber)
        : data_(data)
        , frameNumber_(frameNumber)
    {
    }

    bool atEnd() const { return position_ >= data_.size(); }
    std::uint8_t take()
    {
        if (atEnd())
            throw Error("AVI: the RLE8 data of " + frameName(frameNumber_) + " ends inside a code");
        return data_[position_++];
    }
    std::span<const std::uint8_t> takeAbsolute(std::size_t count)
    {
        // position_ never exceeds the data size, so the subtraction cannot wrap.
        if (count > data_.size() - position_)
            throw Error("AVI: an absolute run in " + frameName(frameNumber_) + " runs past the end of its data");
        // The run is a view into the frame's data, not a copy.
        const auto run = data_.subspan(position_, count);
        // Absolute runs are padded to a whole number of 16-bit words.
        position_ = std::min(data_.size(), position_ + count + (count & 1));
        return run;
    }

private:
    std::span<const std::uint8_t> data_;
    std::size_t frameNumber_;
    std::size_t position_ = 0;
};

} // namespace

// Starts with palette colour 0, or opaque black without a palette, so skipped pixels have a
// defined value.
FrameDecoder::FrameDecoder(const VideoFormat& format)
    : format_(format)
    , picture_(static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.height),
               format.palette.empty() ? opaque : format.palette.front())
{
}

const std::vector<std::uint32_t>& FrameDecoder::decode(std::span<const std::uint8_t> data, std::size_t frameNumber)
{
    // An RGB clip has no picture to repeat before its first frame. An empty first RLE8 frame is
    // accepted and shows the starting colour.
    if (data.empty() && format_.encoding == Encoding::rgb && !painted_)
        throw Error("AVI: the first frame is empty");
    if (!data.empty()) {
        if (format_.encoding == Encoding::rgb)
            decodeRgb(data, frameNumber);
        else
            decodeRle8(data, frameNumber);
    }
    painted_ = true;
    return picture_;
}

// A palette may hold fewer than 256 colours, so each index is checked before use.
std::uint32_t FrameDecoder::paletteColour(std::uint8_t index, std::size_t frameNumber) const
{
    if (index >= format_.palette.size())
        throw Error("AVI: " + frameName(frameNumber) + " uses colour " + std::to_string(index)
                    + ", past its palette of " + std::to_string(format_.palette.size()));
    return format_.palette[index];
}

void FrameDecoder::decodeRgb(std::span<const std::uint8_t> data, std::size_t frameNumber)
{
    const std::uint64_t width = static_cast<std::uint64_t>(format_.width);
    const std::uint64_t height = static_cast<std::uint64_t>(format_.height);
    // Rows are padded to 4 bytes whatever biSizeImage says.
    const std::uint64_t stride = (width * static_cast<std::uint64_t>(format_.bitCount) + 31) / 32 * 4;
    // Counts the whole rows in the data, with no product to overflow. Once this holds, the loops
    // below need no further bounds checks on the input; surplus bytes are ignored.
    if (data.size() / stride < height)
        throw Error("AVI: " + frameName(frameNumber) + " holds " + std::to_string(data.size())
                    + " bytes, less than its " + std::to_string(height) + " rows of " + std::to_string(stride)
                    + " bytes");
    for (std::uint64_t y = 0; y < height; ++y) {
        // Bottom-up data is flipped here: with 3 rows, the top picture row comes from stored row
        // 2.
        const std::uint64_t storedRow = format_.topDown ? y : height - 1 - y;
        const std::uint8_t* in = data.data() + storedRow * stride;
        std::uint32_t* out = picture_.data() + y * width;
        for (std::uint64_t x = 0; x < width; ++x) {
            switch (format_.bitCount) {
            case 8:
                out[x] = paletteColour(in[x], frameNumber);
                break;
            case 16: {
                // Five bits per channel with red highest; the top bit is ignored. 0x7C00 becomes
                // 0xFFFF0000, pure red.
                const std::uint32_t word = in[2 * x] | in[2 * x + 1] << 8;
                out[x] = opaque | expandFiveBits(word >> 10 & 0x1F) << 16 | expandFiveBits(word >> 5 & 0x1F) << 8
                         | expandFiveBits(word & 0x1F);
                break;
            }
            // 24 and 32 bits store blue, green, red; a fourth byte is skipped, as the result is
            // made opaque anyway.
            default: {
                const std::uint8_t* pixel = in + x * static_cast<std::uint64_t>(format_.bitCount / 8);
                out[x] = opaque | static_cast<std::uint32_t>(pixel[2]) << 16 | static_cast<std::uint32_t>(pixel[1]) << 8
                         | pixel[0];
                break;
            }
            }
        }
    }
}

void FrameDecoder::decodeRle8(std::span<const std::uint8_t> data, std::size_t frameNumber)
{
    const std::size_t width = static_cast<std::size_t>(format_.width);
    const std::size_t height = static_cast<std::size_t>(format_.height);
    std::size_t x = 0;
    std::size_t y = 0; // counted from the bottom row, as RLE8 stores them
    // Shared by both kinds of run. x never exceeds width, so width - x cannot wrap, and the test
    // of y must come first because y may equal height after the last line. A run may not wrap onto
    // the next line.
    const auto paint = [&](std::size_t count, auto colourOf) {
        if (y >= height || count > width - x)
            throw Error("AVI: an RLE8 run in " + frameName(frameNumber) + " runs past its line");
        std::uint32_t* out = picture_.data() + (height - 1 - y) * width + x;
        for (std::size_t i = 0; i < count; ++i)
            out[i] = colourOf(i);
        x += count;
    };

    RleCursor cursor(data, frameNumber);
    while (!cursor.atEnd()) {
        const std::uint8_t count = cursor.take();
        const std::uint8_t code = cursor.take();
        if (count > 0) {
            // The bytes 3, 5 paint three pixels in palette colour 5.
            const std::uint32_t colour = paletteColour(code, frameNumber);
            paint(count, [colour](std::size_t) { return colour; });
        } else if (code == 0) { // end of line
            // y may reach height, since the last line can have its own end code, but may not go
            // past it.
            if (y >= height)
                throw Error("AVI: the RLE8 data of " + frameName(frameNumber) + " runs past its last line");
            x = 0;
            ++y;
        } else if (code == 1) { // end of bitmap
            // Bytes after this code are ignored. A frame that simply ends between codes is
            // accepted as well.
            return;
        } else if (code == 2) { // delta: skip right and up, keeping what is there
            const std::size_t right = cursor.take();
            const std::size_t up = cursor.take();
            // Landing exactly on the right or top edge is allowed; painting there then fails in
            // paint.
            if (right > width - x || up > height - y)
                throw Error("AVI: an RLE8 delta in " + frameName(frameNumber) + " moves past the frame");
            x += right;
            y += up;
        } else {
            // Codes 3 to 255 give the number of literal palette indices that follow. For 0, 3 the
            // cursor takes three indices and skips one pad byte.
            const auto run = cursor.takeAbsolute(code);
            paint(run.size(), [&](std::size_t i) { return paletteColour(run[i], frameNumber); });
        }
    }
}

} // namespace tk::avi::detail
