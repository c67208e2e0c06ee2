// The bounds a clip must keep; anything past them is refused before memory is spent on it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tk::avi::limits {

inline constexpr std::uint64_t maxFileBytes = 64ull << 20;
inline constexpr std::int64_t maxSide = 16384;
// Every decoded frame is a full picture, so this bounds the memory a clip can take
// (64 MiB of pixels), however cheaply an RLE8 stream repeats frames.
inline constexpr std::uint64_t maxTotalPixels = 1ull << 24;
// Each frame costs a picture's worth of bookkeeping even when its chunk is empty.
inline constexpr std::size_t maxFrames = 65'536;
inline constexpr std::int64_t minFrameMicros = 10'000;
inline constexpr std::int64_t maxFrameMicros = 10'000'000;

} // namespace tk::avi::limits
