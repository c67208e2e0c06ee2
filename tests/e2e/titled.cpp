// A plain Qt window with a given title, maximised, for the end-to-end tests: the desktop
// frames it as it frames the programs' own windows, and so wide that nothing cuts the
// title, so its title bar shows how that desktop writes the title whole. A test compares
// a dialog's title bar with it.
//   e2e_titled TITLE   runs until it is closed or killed
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    // As wide, should the window manager not maximise a window as it maps.
    window.resize(1200, 300);
    window.showMaximized();
    return app.exec();
}
