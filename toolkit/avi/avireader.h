// Reads the small animation clips the animation control plays: RIFF AVI files with one
// uncompressed (8, 16, 24 or 32 bits) or RLE8 video stream and no audio.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tk::avi {

struct Clip {
    int width = 0;
    int height = 0;
    std::int64_t frameMicros = 0;
    std::vector<std::vector<std::uint32_t>> frames; // 0xAARRGGBB (alpha 0xFF), top row first
};

class Error : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Decodes a whole clip held in memory; throws Error, with one message saying what is wrong,
// for anything it cannot play.
Clip read(std::span<const std::uint8_t> bytes);

// Reads and decodes the clip file; throws Error when it is missing, unreadable, too large
// or not a clip that read() accepts.
Clip readFile(const std::string& path);

} // namespace tk::avi
