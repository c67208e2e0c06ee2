#pragma once
// The program's icon as the desktop shows it: one drawing rendered at each of the
// icon theme's sizes, so title bars, task switchers and docks on screens of any
// pixel density pick a rendering instead of scaling one.

#include <QIcon>
#include <QString>

namespace tk {

// The renderings are FOLDER/16.png, FOLDER/32.png, ... FOLDER/256.png; those up to 64
// logical pixels on the screen's pixel density are read.
QIcon desktopIcon(const QString& folder);

} // namespace tk
