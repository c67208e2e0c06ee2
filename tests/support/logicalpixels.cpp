/*
 * Resamples a grab to its logical size by picking one device pixel for each logical pixel, without
 * blending neighbours.
 */
#include "tests/support/logicalpixels.h"

namespace tk::test {

QImage atLogicalPixels(const QImage& grab)
{
    const qreal ratio = grab.devicePixelRatio();
    if (ratio == 1.0)
        return grab;
    const QSize size = grab.deviceIndependentSize().toSize();
    QImage logical(size, grab.format());
    // At ratio 1.5, x = 1 reads int(2.25), device pixel 2.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            logical.setPixel(x, y, grab.pixel(int((x + 0.5) * ratio), int((y + 0.5) * ratio)));
    return logical;
}

} // namespace tk::test
