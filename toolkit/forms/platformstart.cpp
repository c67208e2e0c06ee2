#include "toolkit/forms/platformstart.h"

#include <QDir>
#include <QLibraryInfo>
#include <QStringList>

namespace tk {
namespace {

// Qt's plugin folders, as its plugin loader searches them.
QStringList pluginFolders()
{
    QStringList folders = qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    return folders;
}

} // namespace

bool hasDesktopStyleDecoration()
{
    for (const QString& folder : pluginFolders()) {
        const QDir decorations(folder + QStringLiteral("/wayland-decoration-client"));
        if (!decorations.entryList({QStringLiteral("*adwaita*")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

SessionFacts currentSessionFacts()
{
    SessionFacts facts;
    facts.wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    facts.x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    facts.platformChosen = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    facts.currentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString();
    // Only worth the look in a folder where the answer can change the choice.
    facts.desktopStyleDecoration = facts.wayland && hasDesktopStyleDecoration();
    return facts;
}

void chooseStartingPlatform()
{
    if (chooseWindowSystem(currentSessionFacts()) == WindowSystem::X11) {
        // Should XWayland not answer, Wayland still gives a window.
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    }
}

} // namespace tk
