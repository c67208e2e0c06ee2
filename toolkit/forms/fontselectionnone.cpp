// Where fontconfig does not serve the fonts (Windows, the web), the program sees the
// platform's fonts as they are.
#include "toolkit/forms/fontselection.h"

namespace tk {

bool selectDrawnFonts()
{
    return false;
}

void startSelectingDrawnFonts() {}

bool drawnFontsSelected()
{
    return false;
}

void selectFallbackFonts(const QString&, bool, const QString&) {}

void selectFontLikeTheDesktop(const QString&, bool) {}

} // namespace tk
