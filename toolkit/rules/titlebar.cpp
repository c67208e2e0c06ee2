#include "toolkit/rules/titlebar.h"

#include "toolkit/rules/windowsystem.h"

#include <algorithm>
#include <sstream>
#include <vector>

namespace tk {
namespace {

// Measured: GNOME keeps the title centred beside a close box of about 40 pixels with its
// margins (mutter 48 cut a 113-pixel title at 188 and showed it whole at 194), so it
// needs that much on both sides. Breeze 5.27 too keeps the title centred, beside about
// 31 pixels a button ("Barnyx", 46 pixels, cut at 160, whole at 170 beside minimise and
// close); Breeze 6.3 lets it leave the centre and needs less. Each with a pixel or two
// to spare.
constexpr int gnomeCloseRoom = 42;
constexpr int breezeButtonRoom = 32;

// A size as the desktops write one: digits, perhaps with a decimal point ("11", "10.5"),
// whatever the locale. (Not std::from_chars: the web build's C++ library reads no
// floating point with it.)
std::optional<double> number(const std::string& text)
{
    double value = 0;
    double place = 0; // the weight of the next digit after the point; 0 before it
    bool anyDigit = false;
    for (const char c : text) {
        if (c == '.' && place == 0) {
            place = 1;
            continue;
        }
        if (c < '0' || c > '9')
            return std::nullopt;
        anyDigit = true;
        if (place == 0) {
            value = value * 10 + (c - '0');
        } else {
            place /= 10;
            value += (c - '0') * place;
        }
    }
    if (!anyDigit || value <= 0)
        return std::nullopt;
    return value;
}

std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    return parts;
}

} // namespace

TitleBarKind titleBarOf(const std::string& currentDesktop)
{
    if (desktopListNames(currentDesktop, "GNOME"))
        return TitleBarKind::Gnome;
    if (desktopListNames(currentDesktop, "KDE"))
        return TitleBarKind::Plasma;
    return TitleBarKind::Other;
}

int titleBarRoomOf(TitleBarKind kind, bool resizable)
{
    switch (kind) {
    case TitleBarKind::Gnome:
        return 2 * gnomeCloseRoom;
    case TitleBarKind::Plasma:
        return 2 * (resizable ? 3 : 2) * breezeButtonRoom;
    case TitleBarKind::Other:
        break;
    }
    return titleBarRoom;
}

int widthForTitle(int contentWidth, int titleTextWidth, int room)
{
    if (titleTextWidth <= 0)
        return contentWidth;
    return std::max(contentWidth, titleTextWidth + room);
}

bool titleFitsUnmeasured(int contentWidth, int characters, double emPixels, int room)
{
    return emPixels > 0 && characters * emPixels * 1.5 + room <= contentWidth;
}

std::optional<FontChoice> gtkTitleFont(const std::string& gtkFontName)
{
    const std::size_t lastSpace = gtkFontName.find_last_of(' ');
    if (lastSpace == std::string::npos)
        return std::nullopt;
    const std::optional<double> size = number(gtkFontName.substr(lastSpace + 1));
    if (!size)
        return std::nullopt;
    // Pango puts the style words after the family; the title is bold whatever they say.
    std::vector<std::string> words = split(gtkFontName.substr(0, lastSpace), ' ');
    static const std::vector<std::string> styleWords = {"Bold",    "Italic",    "Oblique", "Light",     "Medium",
                                                        "Regular", "Semi-Bold", "Heavy",   "Condensed", "Book"};
    while (!words.empty() && std::ranges::find(styleWords, words.back()) != styleWords.end())
        words.pop_back();
    words.erase(std::remove(words.begin(), words.end(), std::string()), words.end());
    if (words.empty())
        return std::nullopt;
    std::string family = words.front();
    for (std::size_t i = 1; i < words.size(); ++i)
        family += ' ' + words[i];
    return FontChoice{family, *size, true};
}

std::optional<FontChoice> kdeTitleFont(const std::string& activeFont)
{
    const std::vector<std::string> fields = split(activeFont, ',');
    if (fields.size() < 2 || fields[0].empty())
        return std::nullopt;
    const std::optional<double> size = number(fields[1]);
    if (!size)
        return std::nullopt;
    bool bold = false;
    if (fields.size() >= 5) {
        const std::optional<double> weight = number(fields[4]);
        // Qt 6's scale runs to 1000 (normal 400, bold 700), Qt 5's to 99 (50, 75).
        bold = weight && (*weight > 99 ? *weight >= 600 : *weight >= 63);
    }
    return FontChoice{fields[0], *size, bold};
}

std::optional<FontChoice> defaultTitleFont(TitleBarKind kind)
{
    switch (kind) {
    case TitleBarKind::Gnome:
        return FontChoice{"Cantarell", 11, true};
    case TitleBarKind::Plasma:
        return FontChoice{"Noto Sans", 10, false};
    case TitleBarKind::Other:
        break;
    }
    return std::nullopt;
}

} // namespace tk
