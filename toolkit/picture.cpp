#include "toolkit/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

Picture::Picture(QWidget* parent)
    : QWidget(parent)
{
}

void Picture::setPicture(const QPixmap& picture)
{
    picture_ = picture;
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
    if (rect().contains(event->position().toPoint()))
        emit mouseUp();
}

void Picture::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter painter(this);
    if (stretch_) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(rect(), picture_);
    } else {
        painter.drawPixmap(QPoint(0, 0), picture_);
    }
}

} // namespace tk
