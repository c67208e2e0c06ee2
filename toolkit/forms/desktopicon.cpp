#include "toolkit/forms/desktopicon.h"

#include "toolkit/media/imagefile.h"

#include <QGuiApplication>
#include <QPixmap>

#include <array>
#include <cmath>

namespace tk {
namespace {

// Title bars, task bars and window switchers draw the program's icon at up to 64
// logical pixels; larger renderings reach the desktop through the installed icon
// theme, and reading them here would only slow every start.
std::vector<QString> renderingFiles(const QString& folder)
{
    static constexpr std::array sizes{16, 32, 48, 64, 128, 256};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    std::vector<QString> files;
    for (const int size : sizes) {
        if (size > 64 * std::ceil(ratio))
            break;
        files.push_back(QStringLiteral("%1/%2.png").arg(folder).arg(size));
    }
    return files;
}

std::vector<QImage> readRenderings(const std::vector<QString>& files)
{
    std::vector<QImage> renderings;
    for (const QString& file : files)
        renderings.push_back(readImage(file));
    return renderings;
}

QIcon iconOf(const std::vector<QImage>& renderings)
{
    QIcon icon;
    for (const QImage& rendering : renderings) {
        if (!rendering.isNull())
            icon.addPixmap(QPixmap::fromImage(rendering));
    }
    return icon;
}

} // namespace

QIcon desktopIcon(const QString& folder)
{
    return iconOf(readRenderings(renderingFiles(folder)));
}

// The sizes are chosen here, on the QApplication's thread, which knows the screens.
DesktopIconReader::DesktopIconReader(const QString& folder)
    : renderings_(std::async(std::launch::async, readRenderings, renderingFiles(folder)))
{
}

QIcon DesktopIconReader::icon()
{
    return renderings_.valid() ? iconOf(renderings_.get()) : QIcon();
}

} // namespace tk
