#include "puzzle/tiloraprogram.h"

#include "puzzle/ganador.h"
#include "puzzle/okbottomdlg.h"
#include "puzzle/okrightdlg.h"
#include "puzzle/tmain.h"
#include "toolkit/forms/application.h"

void assembleTilora(tk::Application& app)
{
    app.setTitle(QStringLiteral("Tilora..."));
    app.setDesktopIcon(QStringLiteral(":/tilora/hicolor"));
    app.createForm(Main);
    app.createForm(OKRightDlg);
    app.createForm(Ganador);
    app.createForm(OKBottomDlg);
}
