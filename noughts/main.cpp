#include "noughts/barnyxresources.h"
#include "noughts/okbottomdlg.h"
#include "noughts/tform1.h"
#include "toolkit/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qt(argc, argv);
    tk::Application app;
    app.setIcon(programIcon());
    app.createForm(Form1);
    app.createForm(OKBottomDlg);
    return app.run();
}
