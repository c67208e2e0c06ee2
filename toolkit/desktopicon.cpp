/*
 * Builds one icon from a folder's PNG files named by pixel size, such as 48.png.
 */
#include "toolkit/desktopicon.h"

#include <array>

namespace tk {

QIcon desktopIcon(const QString& folder)
{
    static constexpr std::array sizes{16, 32, 48, 64, 128, 256};
    QIcon icon;
    for (const int size : sizes)
        icon.addFile(QStringLiteral("%1/%2.png").arg(folder).arg(size), QSize(size, size));
    return icon;
}

} // namespace tk
