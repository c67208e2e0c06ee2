// A second yardstick for the start-up benchmark: the least a window with text costs, a
// main window with a menu bar and one label, of a given size and title. Unlike the bare
// window, it reads the system's font configuration and loads a font before it maps.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QMainWindow window;
    window.setWindowTitle(args.value(1, QStringLiteral("Text")));
    window.menuBar()->addMenu(QStringLiteral("&Options"));
    window.setCentralWidget(new QLabel(QStringLiteral("Moves :0")));
    window.resize(args.value(2, QStringLiteral("420")).toInt(), args.value(3, QStringLiteral("335")).toInt());
    window.show();
    return app.exec();
}
