#pragma once
// The program's icon as the desktop shows it: one drawing rendered at each of the
// icon theme's sizes, so title bars, task switchers and docks on screens of any
// pixel density pick a rendering instead of scaling one.

#include <QIcon>
#include <QImage>
#include <QString>

#include <future>
#include <vector>

namespace tk {

// The renderings are FOLDER/16.png, FOLDER/32.png, ... FOLDER/256.png; those up to 64
// logical pixels on the screen's pixel density are read.
QIcon desktopIcon(const QString& folder);

// The same icon, its renderings decoded on a thread of their own from construction on,
// while the program builds its windows: icon() waits for them. Needs the QApplication.
class DesktopIconReader {
public:
    explicit DesktopIconReader(const QString& folder);
    QIcon icon();

private:
    std::future<std::vector<QImage>> renderings_;
};

} // namespace tk
