// What the header list says about the clip's video stream, checked against what we can play.
#pragma once

#include "toolkit/avi/bytesource.h"
#include "toolkit/avi/chunkwalker.h"

#include <cstdint>
#include <vector>

namespace tk::avi::detail {

enum class Encoding { rgb, rle8 };

struct VideoFormat {
    int streamNumber = 0; // names the stream's frame chunks: "00db", "01dc", ...
    int width = 0;
    int height = 0;       // always positive
    bool topDown = false; // rows stored top row first (a negative height in the file)
    int bitCount = 0;
    Encoding encoding = Encoding::rgb;
    std::vector<std::uint32_t> palette; // 0xFFRRGGBB, for 8-bit clips
    std::int64_t frameMicros = 0;
};

// Reads 'avih' and every 'strl' of the 'hdrl' list: takes the first video stream and
// refuses a clip with an audio stream.
VideoFormat readVideoFormat(const ByteSource& source, const Chunk& hdrl);

} // namespace tk::avi::detail
