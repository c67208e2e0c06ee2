#pragma once
// How long an animated GIF frame stays on screen.

namespace tk {

inline constexpr int minFrameDelayMs = 50;
inline constexpr int maxFrameDelayMs = 10000;

// A frame's delay, given in the GIF in hundredths of a second, in milliseconds:
// hundredths times 10, held within 50 and 10000 ms.
int frameDelayMs(int hundredths);

} // namespace tk
