#include "camera/pixoraprogram.h"
#include "toolkit/forms/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    tk::prepareWindowSystem();
    QApplication qt(argc, argv);
    // Wayland desktops find the window's icon and name through its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("app.classictrio.Pixora"));
    tk::Application app;
    assemblePixora(app);
    return app.run();
}
