#include "noughts/okbottomdlg.h"
#include "noughts/tform1.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"
#include "toolkit/media/sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Barnyx"));
    tk::Application app;
    app.setIcon(tk::desktopIcon(QStringLiteral(":/barnyx/hicolor")));
    app.createForm(Form1);
    app.createForm(OKBottomDlg);
    // The sounds the program plays, made ready after the first paint.
    tk::preloadSounds({"horse.wav", "cow.wav", "applause.wav", "kongas.wav"});
    return app.run();
}
