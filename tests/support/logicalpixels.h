// What a grab of a control shows, pixel for logical pixel, at any device pixel ratio.
#pragma once

#include <QImage>

namespace tk::test {

// The grab at its logical size: each pixel is the grab's device pixel under that
// logical pixel's centre, which that logical pixel alone covers (at ratio 1.5, device
// pixels 0, 2, 3, 5, ...). At ratio 1 the grab itself.
QImage atLogicalPixels(const QImage& grab);

} // namespace tk::test
