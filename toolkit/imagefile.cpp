/*
 * Reads pictures with the decoder their suffix names, and builds icons from a picture plus an
 * optional denser twin.
 */
#include "toolkit/imagefile.h"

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
    // Without this the reader would go on to probe the content when the suffix's format does not
    // fit.
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QIcon iconFromFile(const QString& path)
{
    QIcon icon;
    const QImage image = readImage(path);
    if (image.isNull())
        return icon;
    icon.addPixmap(QPixmap::fromImage(image));
    // Rounded up, so a ratio of 1.5 looks for the @2x twin.
    const int ratio = static_cast<int>(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
    if (ratio > 1) {
        const QFileInfo file(path);
        const QString twin = file.path() + QLatin1Char('/') + file.completeBaseName()
                             + QStringLiteral("@%1x.").arg(ratio) + file.suffix();
        if (QFileInfo::exists(twin)) {
            const QImage sharp = readImage(twin);
            if (!sharp.isNull())
                icon.addPixmap(QPixmap::fromImage(sharp));
        }
    }
    return icon;
}

} // namespace tk
