#include <QApplication>

#include "camera/tcreditos.h"
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Pixora"));
    tk::Application app;
    app.setIcon(tk::desktopIcon(QStringLiteral(":/pixora/hicolor")));
    app.createForm(Form1);
    app.createForm(Foto);
    app.createForm(Progreso);
    app.createForm(Fotografia);
    app.createForm(Creditos);
    return app.run();
}
