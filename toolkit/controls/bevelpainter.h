#pragma once
// The classic 3D edges shared by bevels, panels and buttons, drawn in the palette's
// highlight and shadow colours.
//
// Each line of an edge is drawn as a band of whole device pixels, equally thick on every
// side: one logical pixel at a device pixel ratio of 1.5 covers one device pixel or two
// depending on where it falls, which would make the left edge of a button thin and its
// right edge thick. A band is the ratio's whole part thick (1 at 1 and 1.5, 2 at 2),
// counted inwards from the device pixels the rectangle covers.

#include <QPalette>
#include <QRect>

class QPainter;

namespace tk {

enum class Relief { Lowered, Raised };

// A one-line outline of the rectangle, one colour at the top and left, the other at the
// bottom and right; `band` lines in from the rectangle's edge (0 on the edge).
void drawTwoColourRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight,
                       int band = 0);

// A one-line edge around the rectangle, `band` lines in: light at the top and left when
// raised, shadow there when lowered.
void drawEdge(QPainter& painter, const QRect& rect, const QPalette& colors, Relief relief, int band = 0);

// A horizontal or vertical etched line two lines thick starting at the rectangle's
// top-left, along its width (horizontal) or height (vertical).
void drawEtchedLine(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QPalette& colors,
                    Relief relief);

// The etched groove (ridge, when raised) of a frame around the rectangle: a shadow
// outline with a highlight outline one line further in and down.
void drawEtchedRect(QPainter& painter, const QRect& rect, const QPalette& colors, Relief relief);

// A group box's frame, as the classic style draws it: a shadow outline with a
// highlight outline one line further in and down, the highlight also taking the
// outer top-right and bottom-left corners.
void drawGroupFrame(QPainter& painter, const QRect& rect, const QPalette& colors);

// The two-line frame of a raised push button, or of one held down.
void drawButtonFrame(QPainter& painter, const QRect& rect, const QPalette& colors, bool pressed);

} // namespace tk
