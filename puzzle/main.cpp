#include "puzzle/ganador.h"
#include "puzzle/okbottomdlg.h"
#include "puzzle/okrightdlg.h"
#include "puzzle/tmain.h"
#include "toolkit/application.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    // The pictures live in the window library; a static library's resources need this.
    Q_INIT_RESOURCE(tilora);
    tk::Application app;
    app.setTitle(QStringLiteral("Tilora..."));
    app.setIcon(QIcon(QStringLiteral(":/tilora/icon.png")));
    app.createForm(Main);
    app.createForm(OKRightDlg);
    app.createForm(Ganador);
    app.createForm(OKBottomDlg);
    return app.run();
}
