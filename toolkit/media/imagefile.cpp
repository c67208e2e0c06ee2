/*
 * Decodes pictures, whole or cut to a rectangle, and builds pixmaps and icons from them. All
 * reading goes through one reader setup that ties the format to the suffix. A failed read is
 * passed up as a null image, pixmap or icon, so callers test for that.
 */
#include "toolkit/media/imagefile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmap>

#include <cmath>

namespace tk {

namespace {

void readBySuffix(QImageReader& reader, const QString& path)
{
    reader.setFileName(path);
    // Lower case lets "PHOTO.PNG" be read as "png".
    reader.setFormat(QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
}

} // namespace

QImage readImage(const QString& path)
{
    QImageReader reader;
    readBySuffix(reader, path);
    return reader.read();
}

QImage readImagePart(const QString& path, const QRect& part)
{
    QImageReader reader;
    readBySuffix(reader, path);
    // The size comes from the file's header; a reader that cannot tell it reads it all.
    const QSize size = reader.size();
    if (!size.isValid()) {
        const QImage whole = reader.read();
        // After a failed read the whole rectangle is empty, so the result is a null image here
        // too.
        const QRect shown = part & whole.rect();
        return shown.isEmpty() ? QImage() : whole.copy(shown);
    }
    // The result can be smaller than asked: columns 90 to 109 of a picture 100 wide give 10.
    const QRect shown = part & QRect(QPoint(0, 0), size);
    if (shown.isEmpty())
        return QImage();
    if (shown != QRect(QPoint(0, 0), size))
        reader.setClipRect(shown);
    return reader.read();
}

QPixmap pixmapFromFile(const QString& path)
{
    return QPixmap::fromImage(readImage(path));
}

QIcon iconFromFile(const QString& path)
{
    QIcon icon;
    const QPixmap picture = pixmapFromFile(path);
    if (picture.isNull())
        return icon;
    icon.addPixmap(picture);
    // Rounded up, so a ratio of 1.25 looks for the @2x twin.
    const int ratio = static_cast<int>(std::ceil(qGuiApp ? qGuiApp->devicePixelRatio() : 1.0));
    if (ratio > 1) {
        const QFileInfo file(path);
        const QString twin = file.path() + QLatin1Char('/') + file.completeBaseName()
                             + QStringLiteral("@%1x.").arg(ratio) + file.suffix();
        if (QFileInfo::exists(twin)) {
            if (const QPixmap sharp = pixmapFromFile(twin); !sharp.isNull())
                icon.addPixmap(sharp);
        }
    }
    return icon;
}

} // namespace tk
