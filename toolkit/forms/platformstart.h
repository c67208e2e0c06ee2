#pragma once
// The window system a program starts on, set before its QApplication is made.

#include "toolkit/rules/windowsystem.h"

namespace tk {

// What the environment and Qt's installed plugins say of the session.
SessionFacts currentSessionFacts();

// Qt 6.8 and later ship a decoration plugin in GNOME's style, its Adwaita frame; older
// ones only their own.
bool hasDesktopStyleDecoration();

// Points Qt at the window system chooseWindowSystem picks for this session.
void chooseStartingPlatform();

} // namespace tk
