/*
 * Sets the icon, then creates the five forms, passing the global pointers through which their
 * handlers later reach one another.
 */
#include "camera/pixoraprogram.h"

#include "camera/tcreditos.h"
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"

void assemblePixora(tk::Application& app)
{
    app.setIcon(tk::desktopIcon(QStringLiteral(":/pixora/hicolor")));
    app.createForm(Form1);
    app.createForm(Foto);
    app.createForm(Progreso);
    app.createForm(Fotografia);
    app.createForm(Creditos);
}
