#include "noughts/barnyxprogram.h"
#include "toolkit/forms/application.h"
#include "toolkit/media/sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Barnyx"));
    tk::Application app;
    assembleBarnyx(app);
    // The sounds the program plays, made ready after the first paint.
    tk::preloadSounds({"horse.wav", "cow.wav", "applause.wav", "kongas.wav"});
    return app.run();
}
