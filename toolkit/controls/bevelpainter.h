#pragma once
// The classic 3D edges shared by bevels, panels and buttons, drawn in the palette's
// highlight and shadow colours.

#include <QPalette>
#include <QRect>

class QPainter;

namespace tk {

enum class Relief { Lowered, Raised };

// A one-pixel outline of the rectangle, one colour at the top and left, the other
// at the bottom and right.
void drawTwoColourRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight);

// A one-pixel edge around the rectangle: light at the top and left when raised,
// shadow there when lowered.
void drawEdge(QPainter& painter, const QRect& rect, const QPalette& colors, Relief relief);

// A horizontal or vertical etched line two pixels thick starting at the rectangle's
// top-left, along its width (horizontal) or height (vertical).
void drawEtchedLine(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QPalette& colors,
                    Relief relief);

// The two-pixel frame of a raised push button, or of one held down.
void drawButtonFrame(QPainter& painter, const QRect& rect, const QPalette& colors, bool pressed);

} // namespace tk
