#pragma once
// Reading the programs' pictures by file name. The format is taken from the name's
// suffix and the content is not probed: probing makes Qt load every image format
// plugin of the system (TIFF, WebP, SVG and more, with their libraries), which cost
// each program several milliseconds at start for pictures that are all PNG, JPEG or GIF.

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>

namespace tk {

// The picture in the file, or a null image when it cannot be read as its suffix says.
QImage readImage(const QString& path);
// The part of the picture in the file that lies within PART (in the picture's pixels);
// a JPEG file is decoded only down to the part's last row. A null image when the file
// cannot be read or the part lies wholly outside the picture.
QImage readImagePart(const QString& path, const QRect& part);
QPixmap pixmapFromFile(const QString& path);

// An icon of the picture in the file and, on a screen of a higher pixel density, of its
// sharper twin beside it (name@2x.png for name.png) when there is one; as
// QIcon::addFile makes it. A null icon when the file cannot be read.
QIcon iconFromFile(const QString& path);

// A picture given as it is, or named by file and read from it when first asked for.
template<class Picture, Picture (*readFile)(const QString&)>
class PictureOrFile {
public:
    void set(const Picture& picture)
    {
        file_.clear();
        picture_ = picture;
        pending_ = false;
    }
    void setFile(const QString& path)
    {
        file_ = path;
        picture_ = Picture();
        pending_ = true;
    }
    const QString& file() const { return file_; }
    // Whether the picture is named by a file that has not been read yet.
    bool pending() const { return pending_; }
    const Picture& get() const
    {
        if (pending_) {
            picture_ = readFile(file_);
            pending_ = false;
        }
        return picture_;
    }

private:
    QString file_;
    mutable Picture picture_;
    mutable bool pending_ = false;
};

using IconOrFile = PictureOrFile<QIcon, iconFromFile>;
using PixmapOrFile = PictureOrFile<QPixmap, pixmapFromFile>;

} // namespace tk
