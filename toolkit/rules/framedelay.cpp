#include "toolkit/rules/framedelay.h"

#include <algorithm>

namespace tk {

int frameDelayMs(int hundredths)
{
    // Clamp before multiplying so that no value the file holds can overflow.
    const int held = std::clamp(hundredths, minFrameDelayMs / 10, maxFrameDelayMs / 10);
    return held * 10;
}

} // namespace tk
