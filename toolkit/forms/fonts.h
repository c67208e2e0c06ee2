#pragma once
// The fonts of the controls: a control whose font names a window family gets its installed
// stand-in (fontstandins.h) by name, without fallback fonts while the stand-in holds every
// character of its text, with them where it does not (a time of day with a mark in another
// script, an error in any language). Decided for each control when it is polished, when its
// font changes and when its text does (textchange.h, a menu's actions), never on a paint.

namespace tk {

// Registers the stand-ins with Qt and starts watching the controls; once, with the first
// tk::Application.
void installStandInFonts();

} // namespace tk
