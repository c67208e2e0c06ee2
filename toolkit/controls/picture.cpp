/*
 * Draws a pixmap and reports mouse releases over it. The setters store their value and ask for a
 * repaint; paintEvent() fetches the pixmap from picture_ and draws nothing while it is null.
 */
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
    update();
}

void Picture::setPictureFile(const QString& path)
{
    picture_.setFile(path);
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

void Picture::paintEvent(QPaintEvent*)
{
    const QPixmap& shown = picture_.get();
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
