// Good clips in every format the reader plays, with the pixels each must decode to.
#pragma once

#include "clipwriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk::avi::testclips {

using Picture = std::vector<std::uint32_t>; // 0xAARRGGBB, top row first

struct SampleClip {
    std::string name;
    ClipRecipe recipe;
    int width = 0;
    int height = 0;
    std::int64_t frameMicros = 0;
    std::vector<Picture> frames;
};

// An 8-bit, 3 by 2 clip of two frames with an index; the base of most hostile variants.
ClipRecipe paletteClip();
// A 5 by 3 RLE8 clip: a key frame, a delta frame and an empty frame.
ClipRecipe rleClip();

std::vector<SampleClip> sampleClips();

} // namespace tk::avi::testclips
