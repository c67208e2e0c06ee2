// Turns frame chunks into 32-bit pictures, top row first.
#pragma once

#include "toolkit/avi/videoformat.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tk::avi::detail {

class FrameDecoder {
public:
    explicit FrameDecoder(const VideoFormat& format);

    // Decodes the next frame onto the current picture and returns the picture. RLE8 frames
    // change only the pixels they paint (pixels no frame has painted show palette colour 0);
    // an empty chunk repeats the previous frame.
    const std::vector<std::uint32_t>& decode(std::span<const std::uint8_t> data, std::size_t frameNumber);

private:
    void decodeRgb(std::span<const std::uint8_t> data, std::size_t frameNumber);
    void decodeRle8(std::span<const std::uint8_t> data, std::size_t frameNumber);
    std::uint32_t paletteColour(std::uint8_t index, std::size_t frameNumber) const;

    const VideoFormat& format_;
    std::vector<std::uint32_t> picture_;
    bool painted_ = false;
};

} // namespace tk::avi::detail
