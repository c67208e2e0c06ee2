#pragma once
// The delay of each frame of a GIF, as the file gives it, in hundredths of a second.

#include <cstdint>
#include <span>
#include <vector>

namespace tk {

// One entry per image, in order: the delay of the graphic control extension that
// precedes it, or 0 when it has none. Reading stops at the trailer, or at the first
// block that is unknown or runs past the end of the bytes (what came before is kept).
std::vector<int> gifFrameDelays(std::span<const std::uint8_t> bytes);

} // namespace tk
