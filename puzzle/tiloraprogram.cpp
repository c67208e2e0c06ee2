/*
 * Sets the title and icon before creating the forms; the main window's handlers later open the
 * other three through the global pointers passed here.
 */
#include "puzzle/tiloraprogram.h"

#include "puzzle/ganador.h"
#include "puzzle/okbottomdlg.h"
#include "puzzle/okrightdlg.h"
#include "puzzle/tmain.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"

void assembleTilora(tk::Application& app)
{
    app.setTitle(QStringLiteral("Tilora..."));
    app.setIcon(tk::desktopIcon(QStringLiteral(":/tilora/hicolor")));
    app.createForm(Main);
    app.createForm(OKRightDlg);
    app.createForm(Ganador);
    app.createForm(OKBottomDlg);
}
