#include "toolkit/controls/picture.h"

#include "toolkit/controls/accessible.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
    installAccessibility();
}

void Picture::setPicture(const QPixmap& picture)
{
    picture_.set(picture);
    part_ = QPixmap();
    partArea_ = QSize(0, 0);
    update();
}

void Picture::setPictureFile(const QString& path)
{
    picture_.setFile(path);
    part_ = QPixmap();
    partArea_ = QSize(0, 0);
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
    // Qt sends the release to the widget that was pressed, even after a drag out of it; such a
    // release is not reported.
    if (rect().contains(event->position().toPoint()))
        emit mouseUp();
}

const QPixmap& Picture::shownPart()
{
    // Grown past what was read: read the larger part. A JPEG is decoded row by row from
    // the top, so the part always starts at the picture's corner.
    if (partArea_.width() < width() || partArea_.height() < height()) {
        partArea_ = size().expandedTo(partArea_);
        part_ = QPixmap::fromImage(readImagePart(picture_.file(), QRect(QPoint(0, 0), partArea_)));
    }
    return part_;
}

void Picture::paintEvent(QPaintEvent*)
{
    const QPixmap& shown = !stretch_ && picture_.pending() ? shownPart() : picture_.get();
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
