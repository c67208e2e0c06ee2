#include "toolkit/rules/titlebar.h"

#include <algorithm>

namespace tk {

int widthForTitle(int contentWidth, int titleTextWidth)
{
    if (titleTextWidth <= 0)
        return contentWidth;
    return std::max(contentWidth, titleTextWidth + titleBarRoom);
}

} // namespace tk
