#pragma once
// The character a language puts between hours, minutes and seconds.

#include <string>
#include <string_view>

namespace tk {

// The separator between the hour and the minute in a locale's time pattern (Unicode
// pattern letters, UTF-8: "HH:mm", "H.mm", "AP h:mm"), when it is punctuation: ":" in
// "HH:mm", "." in "H.mm". A pattern that joins them with words or a quoted text
// ("HH 'h' mm", "h시 m분") or names no hour and minute gives ":", the separator of
// clocks where the language writes none.
std::string timeSeparator(std::string_view pattern);

} // namespace tk
