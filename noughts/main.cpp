#include "noughts/barnyxprogram.h"
#include "toolkit/forms/application.h"
#include "toolkit/media/sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tk::prepareWindowSystem();
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Barnyx"));
    tk::Application app;
    assembleBarnyx(app);
    // The sounds beside the program (the build's list of them), made ready after the first paint.
    tk::preloadSounds(QStringLiteral(TRIO_PROGRAM_SOUNDS).split(u',', Qt::SkipEmptyParts));
    return app.run();
}
