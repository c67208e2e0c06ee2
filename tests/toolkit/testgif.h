#pragma once
// Writes small animated GIFs for the animator's tests.

#include <QByteArray>

#include <vector>

namespace tk::test {

// A GIF of `width` by `height` with one frame per delay (in hundredths of a second);
// frame i is filled with palette colour i % 4 (black, red, green, blue).
QByteArray makeGif(int width, int height, const std::vector<int>& delaysHundredths);

} // namespace tk::test
