#pragma once
// How a clock writes the time of day in a language, from the language's short time
// pattern (Unicode pattern letters as Qt reads them, UTF-8: "HH:mm", "h:mm AP", "AP h:mm").

#include <string>
#include <string_view>

namespace tk {

// The separator between the hour and the minute in a time pattern, when it is
// punctuation: ":" in "HH:mm", "." in "H.mm". A pattern that joins them with words or a
// quoted text ("HH 'h' mm", "h시 m분") or names no hour and minute gives ":", the separator
// of clocks where the language writes none.
std::string timeSeparator(std::string_view pattern);

// The clock's pattern with seconds, made from a short time pattern: its hour field as the
// language writes it ("h", "HH"), then two-digit minutes and seconds, each after the
// language's separator, and its AM/PM mark where the language puts one, before or after the
// time with the space between ("h:mm AP" gives "h':'mm':'ss AP", "AP h:mm" gives
// "AP h':'mm':'ss"). Anything else the short pattern holds (a word after the time, a time
// zone) is left out. A pattern that joins hour and minute with words ("HH 'h' mm") gives
// "HH:mm:ss" with a colon. The separators come quoted, so that none is read as a letter.
std::string clockPattern(std::string_view shortPattern);

} // namespace tk
