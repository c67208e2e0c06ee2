/*
 * Splits UTF-16 text into lines and joins them again with another break.
 */
#include "toolkit/rules/linebreaks.h"

namespace tk {

// The views point into the caller's text, which must outlive them. "a\r\nb\r" gives "a", "b" and
// an empty line.
std::vector<std::u16string_view> splitLines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the LF of a pair, which would otherwise count as a second break.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

std::u16string withLineBreaks(std::u16string_view text, std::u16string_view lineBreak)
{
    std::u16string joined;
    joined.reserve(text.size());
    bool first = true;
    for (const std::u16string_view line : splitLines(text)) {
        if (!first)
            joined += lineBreak;
        joined += line;
        first = false;
    }
    return joined;
}

} // namespace tk
