#pragma once
// Fonts a program carries in its resources, where the system has none to give (a page).

namespace tk {

// Makes every font under :/bundled-fonts known to Qt; nothing where none is compiled in.
void addBundledFonts();

} // namespace tk
