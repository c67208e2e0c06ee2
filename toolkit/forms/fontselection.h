#pragma once
// Which fonts the program sees. Before it draws its first text, Qt lists through
// fontconfig every font the machine has and registers each one: on a desktop with a few
// thousand fonts, most of a start. The windows draw only with the stand-ins of the
// families they name (fontstandins.h). So, where fontconfig serves the fonts, the program
// makes a fontconfig configuration of its own before its QApplication: the user's whole
// configuration, every rule in it (hinting, antialiasing, subpixel order, the user's own
// files), with only the stand-ins' fonts let through. A text that none of them holds gets
// the font the whole configuration gives it, looked up when the text is set.

#include <QString>

namespace tk {

// Makes that configuration fontconfig's current one, unless a stand-in is missing or the
// configuration cannot be read: then fontconfig is left as it was, with every font.
// Returns whether it did. Call before anything asks fontconfig for a font.
bool selectDrawnFonts();

// Makes the selection on a thread of its own, beside the QApplication's start (which
// waits on the window system): what follows asks, and waits for it if need be.
void startSelectingDrawnFonts();

// Whether the program sees only the stand-ins' fonts.
bool drawnFontsSelected();

// Lets through, and registers with Qt, the fonts the machine's whole configuration falls
// back to for the characters of `text` in `family` (italic or not); once for each
// character. Does nothing while every font is seen.
void selectFallbackFonts(const QString& family, bool italic, const QString& text);

// Lets through, and registers with Qt, the font the whole configuration gives `family`,
// bold or not: for measuring a text that the desktop draws in a font of its own (a
// window's title). Once for each; nothing while every font is seen.
void selectFontLikeTheDesktop(const QString& family, bool bold);

} // namespace tk
