#include "toolkit/rules/timeseparator.h"

#include <algorithm>

namespace tk {

namespace {

constexpr std::string_view DefaultSeparator = ":";

bool isSeparatorCharacter(char c)
{
    // ASCII punctuation only: letters, spaces, quotes and any byte of a multi-byte
    // character (a word such as "시") mean the pattern writes a word, not a separator.
    const auto byte = static_cast<unsigned char>(c);
    const bool punctuation = (byte >= '!' && byte <= '/') || (byte >= ':' && byte <= '@')
                             || (byte >= '[' && byte <= '`') || (byte >= '{' && byte <= '~');
    return punctuation && c != '\'';
}

} // namespace

std::string timeSeparator(std::string_view pattern)
{
    const std::size_t hour = pattern.find_first_of("hH");
    if (hour == std::string_view::npos)
        return std::string(DefaultSeparator);
    const std::size_t afterHour = pattern.find_first_not_of(pattern[hour], hour);
    const std::size_t minute = pattern.find('m', hour);
    if (afterHour == std::string_view::npos || minute == std::string_view::npos || minute == afterHour)
        return std::string(DefaultSeparator);
    const std::string_view between = pattern.substr(afterHour, minute - afterHour);
    if (!std::all_of(between.begin(), between.end(), isSeparatorCharacter))
        return std::string(DefaultSeparator);
    return std::string(between);
}

} // namespace tk
