#include "toolkit/controls/bevelpainter.h"

#include <QPainter>

namespace tk {

void drawTwoColourRect(QPainter& painter, const QRect& r, const QColor& topLeft, const QColor& bottomRight)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // Filled one-pixel rectangles rather than pen lines: at a device pixel ratio of
    // 2 or 1.5 a line is centred on the pixel edge and loses half its width, while
    // rectangles tile the device pixels exactly.
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
    painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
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

void drawEtchedLine(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QPalette& colors,
                    Relief relief)
{
    const QColor first = colors.color(relief == Relief::Lowered ? QPalette::Dark : QPalette::Light);
    const QColor second = colors.color(relief == Relief::Lowered ? QPalette::Light : QPalette::Dark);
    if (orientation == Qt::Horizontal) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), first);
        painter.fillRect(QRect(rect.left(), rect.top() + 1, rect.width(), 1), second);
    } else {
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), first);
        painter.fillRect(QRect(rect.left() + 1, rect.top(), 1, rect.height()), second);
    }
}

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
