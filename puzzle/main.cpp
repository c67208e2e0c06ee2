#include "puzzle/ganador.h"
#include "puzzle/okbottomdlg.h"
#include "puzzle/okrightdlg.h"
#include "puzzle/tmain.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"
#include "toolkit/media/sound.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Tilora"));
    tk::Application app;
    app.setTitle(QStringLiteral("Tilora..."));
    app.setIcon(tk::desktopIcon(QStringLiteral(":/tilora/hicolor")));
    app.createForm(Main);
    app.createForm(OKRightDlg);
    app.createForm(Ganador);
    app.createForm(OKBottomDlg);
    // The sounds the program plays, made ready after the first paint.
    tk::preloadSounds({"left.wav", "ok.wav", "uhoh.wav", "applause.wav"});
    return app.run();
}
