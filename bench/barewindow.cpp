// The yardstick for the start-up benchmark: an empty Qt window of a given size,
// titled as asked, with nothing else in it.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    QWidget window;
    window.setWindowTitle(args.value(1, QStringLiteral("Bare")));
    window.resize(args.value(2, QStringLiteral("420")).toInt(), args.value(3, QStringLiteral("335")).toInt());
    window.show();
    return app.exec();
}
