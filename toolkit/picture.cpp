/*
 * Draws a pixmap that was either handed over directly or named by a file path. Setting a path only
 * remembers it; the file is read when picture() is next called, as paintEvent() does, and
 * fileRead_ records that.
 */
#include "toolkit/picture.h"

#include "toolkit/imagefile.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
}

QPixmap Picture::picture() const
{
    if (!fileRead_) {
        picture_ = QPixmap::fromImage(readImage(pictureFile_));
        // Set even when the image came out null, so that a failed read is not repeated at every
        // paint.
        fileRead_ = true;
    }
    return picture_;
}

void Picture::setPicture(const QPixmap& picture)
{
    pictureFile_.clear();
    picture_ = picture;
    fileRead_ = true;
    update();
}

void Picture::setPictureFile(const QString& path)
{
    pictureFile_ = path;
    picture_ = QPixmap();
    fileRead_ = false;
    update();
}

void Picture::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void Picture::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Picture::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // A release also arrives here after the mouse was dragged off the control, so the position
    // decides.
    if (rect().contains(event->position().toPoint()))
        emit mouseUp();
}

void Picture::paintEvent(QPaintEvent*)
{
    const QPixmap shown = picture();
    if (shown.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), shown);
    } else {
        painter.drawPixmap(QPoint(0, 0), shown);
    }
}

} // namespace tk
