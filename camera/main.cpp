#include <QApplication>
#include <QIcon>

#include "camera/tcreditos.h"
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "toolkit/application.h"

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    tk::Application app;
    app.setIcon(QIcon(QStringLiteral(":/pixora/icon.png")));
    app.createForm(Form1);
    app.createForm(Foto);
    app.createForm(Progreso);
    app.createForm(Fotografia);
    app.createForm(Creditos);
    return app.run();
}
