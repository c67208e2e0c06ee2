#pragma once
// The desktop's title bar as the program can learn it: which frame it is, and the font
// it draws titles in.

#include "toolkit/rules/titlebar.h"

#include <QFont>

class QWidget;

namespace tk {

// From XDG_CURRENT_DESKTOP.
TitleBarKind currentTitleBar();

// The font the title bars of KIND draw in: the one the desktop's settings name (GTK's
// settings.ini, which mutter's frame reads where no settings daemon runs; Plasma's
// kdeglobals), else the desktop's own default, else the platform's title font in bold
// and at least 11 points.
QFont titleBarFont(TitleBarKind kind);

// The width WINDOW must have, at least CONTENT_WIDTH, for the desktop's frame to show
// its title whole.
int widthForWindowTitle(const QWidget* window, int contentWidth, TitleBarKind kind, bool resizable);

} // namespace tk
