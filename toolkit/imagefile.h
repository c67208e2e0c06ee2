#pragma once
// Reading the programs' pictures by file name. The format is taken from the name's
// suffix and the content is not probed: probing makes Qt load every image format
// plugin of the system (TIFF, WebP, SVG and more, with their libraries), which cost
// each program several milliseconds at start for pictures that are all PNG, JPEG or GIF.

#include <QIcon>
#include <QImage>
#include <QString>

namespace tk {

// The picture in the file, or a null image when it cannot be read as its suffix says.
QImage readImage(const QString& path);

// An icon of the picture in the file and, on a screen of a higher pixel density, of its
// sharper twin beside it (name@2x.png for name.png) when there is one; as
// QIcon::addFile makes it. A null icon when the file cannot be read.
QIcon iconFromFile(const QString& path);

} // namespace tk
