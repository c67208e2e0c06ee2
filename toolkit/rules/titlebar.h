#pragma once
// How wide a window must be for the desktop's frame to show its title whole.

namespace tk {

// Room a desktop's title bar takes beside the title's text, in logical pixels. Desktops
// centre the title between the window's icon on one side and up to three buttons
// (minimise, maximise, close) on the other, so the text needs the larger side's room on
// both sides: about 26 pixels a button on Breeze and Adwaita at scale 1, with margins.
inline constexpr int titleBarRoom = 2 * 3 * 28;

// The width a box takes: its contents' width, or more where its title would not fit.
int widthForTitle(int contentWidth, int titleTextWidth);

} // namespace tk
