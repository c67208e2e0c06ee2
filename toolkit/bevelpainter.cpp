/*
 * Draws one-pixel lines in pairs of palette colours so that edges look raised or sunken. drawEdge
 * uses drawTwoColourRect once and drawButtonFrame uses it twice, one ring inside the other, while
 * drawEtchedLine draws its own two lines. The painter's pen is left changed.
 */
#include "toolkit/bevelpainter.h"

#include <QPainter>

namespace tk {
// The bottom and right lines are drawn last, so the top-right and bottom-left corners take the
// bottomRight colour.
void drawTwoColourRect(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    // A button frame two pixels wide or high has an inner rectangle of size zero, which ends here.
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.setPen(topLeft);
    painter.drawLine(r.left(), r.top(), r.right(), r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom());
    painter.setPen(bottomRight);
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

void drawEdge(QPainter& painter, const QRect& rect, const QPalette& colors, Relief relief)
{
    const QColor light = colors.color(QPalette::Light);
    const QColor dark = colors.color(QPalette::Dark);
    if (relief == Relief::Raised)
        drawTwoColourRect(painter, rect, light, dark);
    else
        drawTwoColourRect(painter, rect, dark, light);
}

// The pair is always two pixels thick and lies at the rectangle's top or left, whatever its size;
// a caller wanting it elsewhere must shift the rectangle.
void drawEtchedLine(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QPalette& colors,
                    Relief relief)
{
    const QColor first = colors.color(relief == Relief::Lowered ? QPalette::Dark : QPalette::Light);
    const QColor second = colors.color(relief == Relief::Lowered ? QPalette::Light : QPalette::Dark);
    if (orientation == Qt::Horizontal) {
        painter.setPen(first);
        painter.drawLine(rect.left(), rect.top(), rect.right(), rect.top());
        painter.setPen(second);
        painter.drawLine(rect.left(), rect.top() + 1, rect.right(), rect.top() + 1);
    } else {
        painter.setPen(first);
        painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom());
        painter.setPen(second);
        painter.drawLine(rect.left() + 1, rect.top(), rect.left() + 1, rect.bottom());
    }
}

// Pressing swaps the two colours within each ring, so the light seems to come from the opposite
// side.
void drawButtonFrame(QPainter& painter, const QRect& rect, const QPalette& colors, bool pressed)
{
    const QColor light = colors.color(QPalette::Light);
    const QColor midlight = colors.color(QPalette::Midlight);
    const QColor dark = colors.color(QPalette::Dark);
    const QColor shadow = colors.color(QPalette::Shadow);
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    if (pressed) {
        drawTwoColourRect(painter, rect, shadow, light);
        drawTwoColourRect(painter, inner, dark, midlight);
    } else {
        drawTwoColourRect(painter, rect, light, shadow);
        drawTwoColourRect(painter, inner, midlight, dark);
    }
}

} // namespace tk
