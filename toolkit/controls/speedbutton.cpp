/*
 * Paints a button from the pressed, enabled and hover state Qt keeps. The flat look leaves the
 * background unfilled, and a disabled button gets no hover edge; the raised look fills its face
 * first.
 */
#include "toolkit/controls/speedbutton.h"

#include "toolkit/controls/bevelpainter.h"

#include <QPainter>

namespace tk {

SpeedButton::SpeedButton(QWidget* parent)
    : GlyphButton(parent)
{
}

void SpeedButton::setFlat(bool flat)
{
    flat_ = flat;
    update();
}

void SpeedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colors = palette();
    const bool pressed = isDown();
    const QRect area = rect();

    if (flat_) {
        if (pressed)
            drawEdge(painter, area, colors, Relief::Lowered);
        else if (isEnabled() && underMouse())
            drawEdge(painter, area, colors, Relief::Raised);
    } else {
        painter.fillRect(area, colors.color(QPalette::Button));
        drawButtonFrame(painter, area, colors, pressed);
    }
    // The content keeps 2 pixels off each side and shifts 1 pixel right and down while pressed, so
    // it seems to sink.
    paintContent(painter, area.adjusted(2, 2, -2, -2), pressed ? QPoint(1, 1) : QPoint());
}

} // namespace tk
