// A mark's colour as red, green and blue, so that the rules name colours without a
// window toolkit.
#pragma once

#include <cstdint>

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour clBlue{0, 0, 255};
inline constexpr Colour clRed{255, 0, 0};
