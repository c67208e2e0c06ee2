#pragma once
// The families the windows name, and the free fonts installed in their place.

#include <array>
#include <string_view>

namespace tk {

struct FontStandIn {
    std::string_view named;
    std::string_view installed;
};

inline constexpr std::array<FontStandIn, 3> fontStandIns{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Comic Sans MS", "Comic Neue"},
    {"Times New Roman", "Liberation Serif"},
}};

// The installed stand-in for a family a window names; empty for any other family.
std::string_view standInFor(std::string_view named);

} // namespace tk
