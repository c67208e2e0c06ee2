/*
 * Sets the icon, then creates Form1 before OKBottomDlg, handing over each form's global pointer.
 */
#include "noughts/barnyxprogram.h"

#include "noughts/okbottomdlg.h"
#include "noughts/tform1.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/desktopicon.h"

void assembleBarnyx(tk::Application& app)
{
    app.setIcon(tk::desktopIcon(QStringLiteral(":/barnyx/hicolor")));
    app.createForm(Form1);
    app.createForm(OKBottomDlg);
}
