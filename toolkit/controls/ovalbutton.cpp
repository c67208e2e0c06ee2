#include "toolkit/controls/ovalbutton.h"

#include <QPainter>
#include <QPainterPath>

namespace tk {

OvalButton::OvalButton(QWidget* parent)
    : GlyphButton(parent)
{
}

bool OvalButton::hitButton(const QPoint& pos) const
{
    // Inside the ellipse that fills the button: (dx/rx)^2 + (dy/ry)^2 <= 1, with the
    // pixel's centre as its place.
    const double rx = width() / 2.0;
    const double ry = height() / 2.0;
    if (rx <= 0 || ry <= 0)
        return false;
    const double dx = (pos.x() + 0.5 - rx) / rx;
    const double dy = (pos.y() + 0.5 - ry) / ry;
    return dx * dx + dy * dy <= 1.0;
}

void OvalButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPalette& colors = palette();
    const bool pressed = isDown();
    const bool hot = isEnabled() && underMouse();
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const QRectF inner = outer.adjusted(1.0, 1.0, -1.0, -1.0);

    // A classic raised oval: a face with a one-pixel outline, lit from the top left
    // at rest and sunken while pressed; the outline darkens under the mouse.
    painter.setPen(QPen(colors.color(hot ? QPalette::Shadow : QPalette::Dark), 1.0));
    painter.setBrush(colors.color(QPalette::Button));
    painter.drawEllipse(outer);

    const QColor lit = colors.color(pressed ? QPalette::Dark : QPalette::Light);
    const QColor shaded = colors.color(pressed ? QPalette::Light : QPalette::Mid);
    QPainterPath upperLeft;
    upperLeft.arcMoveTo(inner, 45);
    upperLeft.arcTo(inner, 45, 180);
    QPainterPath lowerRight;
    lowerRight.arcMoveTo(inner, 225);
    lowerRight.arcTo(inner, 225, 180);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(lit, 1.5));
    painter.drawPath(upperLeft);
    painter.setPen(QPen(shaded, 1.5));
    painter.drawPath(lowerRight);

    painter.setRenderHint(QPainter::Antialiasing, false);
    paintContent(painter, rect(), pressed ? QPoint(1, 1) : QPoint());
}

} // namespace tk
