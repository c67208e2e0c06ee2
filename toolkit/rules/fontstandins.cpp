#include "toolkit/rules/fontstandins.h"

namespace tk {

std::string_view standInFor(std::string_view named)
{
    for (const FontStandIn& standIn : fontStandIns) {
        if (standIn.named == named)
            return standIn.installed;
    }
    return {};
}

} // namespace tk
