/*
 * Loads pictures by the format their suffix names; images, pixmaps and icons all come through
 * readImage, so a failed read travels up as a null value.
 */
#include "toolkit/media/imagefile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <cmath>

namespace tk {

QImage readImage(const QString& path)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QImageReader reader(path, suffix);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap pixmapFromFile(const QString& path)
{
    // A null image converts to a null pixmap, which is what callers test for.
    return QPixmap::fromImage(readImage(path));
}

QIcon iconFromFile(const QString& path)
{
    QIcon icon;
    const QPixmap picture = pixmapFromFile(path);
    if (picture.isNull())
        return icon;
    icon.addPixmap(picture);
    const int ratio = static_cast<int>(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
    if (ratio > 1) {
        const QFileInfo file(path);
        const QString twin = file.path() + QLatin1Char('/') + file.completeBaseName()
                             + QStringLiteral("@%1x.").arg(ratio) + file.suffix();
        if (QFileInfo::exists(twin)) {
            // An unreadable twin is skipped, leaving the icon with the plain picture.
            if (const QPixmap sharp = pixmapFromFile(twin); !sharp.isNull())
                icon.addPixmap(sharp);
        }
    }
    return icon;
}

} // namespace tk
