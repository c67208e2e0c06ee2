#pragma once
// A picture: drawn at its own size from the top-left corner (cut off by the control),
// or stretched to fill the control; reports a mouse release over it. A form names its
// picture by file (pictureFile): it is read when first needed, which is when first drawn;
// drawn at its own size, only the part the control shows is read, until the whole
// picture is asked for.

#include "toolkit/media/imagefile.h"

#include <QPixmap>
#include <QWidget>

namespace tk {

class Picture : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
    Q_PROPERTY(QString pictureFile READ pictureFile WRITE setPictureFile)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
public:
    explicit Picture(QWidget* parent = nullptr);

    QPixmap picture() const { return picture_.get(); }
    void setPicture(const QPixmap& picture);
    // The picture given by file (see imagefile.h); a set picture replaces the file.
    QString pictureFile() const { return picture_.file(); }
    void setPictureFile(const QString& path);
    bool stretch() const { return stretch_; }
    void setStretch(bool stretch);

signals:
    // A mouse button was released over the picture.
    void mouseUp();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The part of a picture named by file that has been read to be drawn at its own
    // size, while the whole is not needed.
    const QPixmap& shownPart();

    PixmapOrFile picture_;
    QPixmap part_;
    QSize partArea_{0, 0}; // the area part_ was read for
    bool stretch_ = false;
};

} // namespace tk
