#pragma once
// How wide a window must be for the desktop's frame to show its title whole, and the
// font that frame draws titles in.

#include <optional>
#include <string>

namespace tk {

// The frames whose title bars are known here.
enum class TitleBarKind {
    // GNOME's: mutter's own on X11, Qt's Adwaita-style one on Wayland; a close box
    // alone, the title centred across the whole bar.
    Gnome,
    // Plasma's Breeze, drawn by kwin on X11 and Wayland: the window's icon on the left,
    // minimise (which kwin gives every window), maximise where the window can be
    // resized, and close on the right.
    Plasma,
    // Any other desktop's.
    Other,
};

TitleBarKind titleBarOf(const std::string& currentDesktop);

// Room a desktop's title bar takes beside the title's text, in logical pixels, where
// the frame is not known: desktops centre the title between the window's icon on one
// side and up to three buttons (minimise, maximise, close) on the other, so the text
// needs the larger side's room on both sides: about 26 pixels a button on Breeze and
// Adwaita at scale 1, with margins.
inline constexpr int titleBarRoom = 2 * 3 * 28;

// Room the frame of KIND takes beside the title's text (measured on GNOME 43 and 48,
// Plasma 5.27 and 6.3 at scale 1).
int titleBarRoomOf(TitleBarKind kind, bool resizable);

// The width a window takes: its contents' width, or more where its title would not fit
// beside ROOM.
int widthForTitle(int contentWidth, int titleTextWidth, int room = titleBarRoom);

// Whether a title of `characters` UTF-16 units fits beside `room` in `contentWidth` even
// at an em and a half a character, wider than any letter a title holds: such a title
// needs no measuring in the desktop's font, which first reads the machine's whole font
// configuration. `emPixels` is the title font's size in pixels; 0 or less, unknown.
bool titleFitsUnmeasured(int contentWidth, int characters, double emPixels, int room);

struct FontChoice {
    std::string family;
    double pointSize = 0;
    bool bold = false;
    bool operator==(const FontChoice&) const = default;
};

// The font GTK's gtk-font-name names ("Cantarell 11", "Noto Sans Bold Italic 10"), as
// GNOME's title bars draw it: bold. Nothing where the name has no size.
std::optional<FontChoice> gtkTitleFont(const std::string& gtkFontName);

// The font of Plasma's title bars as kdeglobals keeps it under [WM] activeFont, in Qt's
// font text ("Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1"; Qt 5 wrote the weight on a
// scale to 99, Qt 6 to 1000). Nothing where the text is not such a font.
std::optional<FontChoice> kdeTitleFont(const std::string& activeFont);

// What each desktop draws titles in when its settings do not say: Cantarell 11 bold on
// GNOME, Noto Sans 10 on Plasma; nothing for the others.
std::optional<FontChoice> defaultTitleFont(TitleBarKind kind);

} // namespace tk
