#include "toolkit/forms/desktopicon.h"

#include "toolkit/media/imagefile.h"

#include <QGuiApplication>
#include <QPixmap>

#include <array>
#include <cmath>

namespace tk {

QIcon desktopIcon(const QString& folder)
{
    // Title bars, task bars and window switchers draw the program's icon at up to 64
    // logical pixels; larger renderings reach the desktop through the installed icon
    // theme, and reading them here would only slow every start.
    static constexpr std::array sizes{16, 32, 48, 64, 128, 256};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QIcon icon;
    for (const int size : sizes) {
        if (size > 64 * std::ceil(ratio))
            break;
        const QPixmap rendering = pixmapFromFile(QStringLiteral("%1/%2.png").arg(folder).arg(size));
        if (!rendering.isNull())
            icon.addPixmap(rendering);
    }
    return icon;
}

} // namespace tk
