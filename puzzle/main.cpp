#include "puzzle/tiloraprogram.h"
#include "toolkit/forms/application.h"
#include "toolkit/media/sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Tilora"));
    tk::Application app;
    assembleTilora(app);
    // The sounds the program plays, made ready after the first paint.
    tk::preloadSounds({"left.wav", "ok.wav", "uhoh.wav", "applause.wav"});
    return app.run();
}
