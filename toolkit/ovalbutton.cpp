#include "toolkit/ovalbutton.h"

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
    const QRectF oval = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
    const bool pressed = isDown();
    const bool hot = isEnabled() && underMouse();
    const QPalette& colors = palette();

    painter.setPen(Qt::NoPen);
    painter.setBrush(colors.color(QPalette::Button));
    painter.drawEllipse(oval);

    // The rim: a thin 3D edge, raised at rest, sunken while pressed; brighter under the mouse.
    const QColor upper = pressed ? colors.color(QPalette::Dark) : colors.color(QPalette::Light);
    const QColor lower = pressed ? colors.color(QPalette::Light) : colors.color(QPalette::Shadow);
    QPainterPath upperArc;
    upperArc.arcMoveTo(oval, 45);
    upperArc.arcTo(oval, 45, 180);
    QPainterPath lowerArc;
    lowerArc.arcMoveTo(oval, 225);
    lowerArc.arcTo(oval, 225, 180);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(upper, hot ? 2.0 : 1.0));
    painter.drawPath(upperArc);
    painter.setPen(QPen(lower, hot ? 2.0 : 1.0));
    painter.drawPath(lowerArc);

    painter.setRenderHint(QPainter::Antialiasing, false);
    paintContent(painter, rect(), pressed ? QPoint(1, 1) : QPoint());
}

} // namespace tk
