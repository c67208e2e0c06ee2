#include "toolkit/rules/clockpattern.h"

#include <algorithm>
#include <optional>
#include <vector>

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

bool isAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One piece of a pattern: a field (a run of one pattern letter, or an AM/PM mark) or the
// text between two fields, quoted text included as written.
struct Piece {
    std::string_view text;
    bool field = false;
};

// The AM/PM mark as Qt writes it: "AP", "ap", "Ap", "aP", "A" or "a".
std::size_t amPmLength(std::string_view rest)
{
    if (rest.empty() || (rest[0] != 'A' && rest[0] != 'a'))
        return 0;
    return rest.size() > 1 && (rest[1] == 'P' || rest[1] == 'p') ? 2 : 1;
}

std::vector<Piece> splitPattern(std::string_view pattern)
{
    std::vector<Piece> pieces;
    std::size_t textStart = 0;
    std::size_t i = 0;
    const auto endText = [&](std::size_t end) {
        if (end > textStart)
            pieces.push_back({pattern.substr(textStart, end - textStart), false});
    };
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'') {
            // Quoted text runs to the next lone quote; a doubled quote is a quote.
            std::size_t close = i + 1;
            while (close < pattern.size() && pattern[close] != '\'')
                ++close;
            i = std::min(close + 1, pattern.size());
            continue;
        }
        if (!isAsciiLetter(c)) {
            ++i;
            continue;
        }
        endText(i);
        std::size_t length = amPmLength(pattern.substr(i));
        if (length == 0)
            length = pattern.find_first_not_of(c, i) == std::string_view::npos ? pattern.size() - i
                                                                               : pattern.find_first_not_of(c, i) - i;
        pieces.push_back({pattern.substr(i, length), true});
        i += length;
        textStart = i;
    }
    endText(pattern.size());
    return pieces;
}

std::optional<std::size_t> findField(const std::vector<Piece>& pieces, std::string_view letters)
{
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (pieces[i].field && letters.find(pieces[i].text[0]) != std::string_view::npos)
            return i;
    return std::nullopt;
}

bool isSeparator(const Piece& piece)
{
    return !piece.field && std::all_of(piece.text.begin(), piece.text.end(), isSeparatorCharacter);
}

// Text the pattern writes as it stands: between single quotes. (Built up in place: GCC 12
// warns of an overlap that cannot happen in `"'" + std::string(text)` once it is inlined.)
std::string quoted(std::string_view text)
{
    std::string literal;
    literal.reserve(text.size() + 2);
    literal += '\'';
    literal += text;
    literal += '\'';
    return literal;
}

// The text between the AM/PM mark and the time, from the pieces between them: nothing, or
// the language's space (a space, a no-break space, a narrow one); anything else (a word,
// a time zone) gives a plain space.
std::string markSpacing(const std::vector<Piece>& pieces, std::size_t first, std::size_t last)
{
    if (first == last)
        return "";
    const std::string_view text = pieces[first].text;
    if (last == first + 1 && (text == " " || text == "\u00a0" || text == "\u202f"))
        return std::string(text);
    return " ";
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

std::string clockPattern(std::string_view shortPattern)
{
    const std::vector<Piece> pieces = splitPattern(shortPattern);
    const auto hour = findField(pieces, "hH");
    const bool digitsOnly = hour && *hour + 2 < pieces.size() && isSeparator(pieces[*hour + 1])
                            && pieces[*hour + 2].field && pieces[*hour + 2].text[0] == 'm';
    if (!digitsOnly)
        return "HH':'mm':'ss";

    const std::string separator = quoted(pieces[*hour + 1].text);
    const std::string time = std::string(pieces[*hour].text) + separator + "mm" + separator + "ss";
    // Qt does not know the day period "B" of some languages ("Bh:mm"); their AM/PM text
    // stands in for it.
    const auto mark = findField(pieces, "aAB");
    if (!mark)
        return time;
    const std::string markText = pieces[*mark].text[0] == 'B' ? "AP" : std::string(pieces[*mark].text);
    const std::size_t minute = *hour + 2;
    if (*mark < *hour)
        return markText + markSpacing(pieces, *mark + 1, *hour) + time;
    return time + markSpacing(pieces, minute + 1, *mark) + markText;
}

} // namespace tk
