#pragma once
// Checks the chunk layout of a RIFF/WAVE file (or RIFX, its big-endian twin) before its
// decoder sees it: every chunk, and every sub-chunk of a LIST chunk, must lie inside what
// holds it. A header that claims more than the file holds is impossible and is refused
// here: some decoders would believe it and read on (or loop) for as long as it says.

#include <cstdint>
#include <span>

namespace tk {

enum class RiffLayout {
    NotRiff,   // not a RIFF/WAVE or RIFX/WAVE file: nothing to check here
    Sound,     // every chunk in its place
    Truncated, // the data chunk runs past the end of the file
    Broken,    // another chunk, or a sub-chunk, runs past what holds it
};

RiffLayout checkRiffLayout(std::span<const std::uint8_t> file);

} // namespace tk
