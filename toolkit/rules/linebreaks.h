#pragma once
// Line breaks as the classic desktop writes them: CR LF, and also a lone CR or a lone LF.
// Texts are UTF-16, as the windows hold them.

#include <string>
#include <string_view>
#include <vector>

namespace tk {

// The lines of a text, split at CR LF, a lone CR and a lone LF. A text always has at
// least one line; a break at the end leaves an empty last line.
std::vector<std::u16string_view> splitLines(std::u16string_view text);

// The text with each of its line breaks written as `lineBreak`.
std::u16string withLineBreaks(std::u16string_view text, std::u16string_view lineBreak);

} // namespace tk
