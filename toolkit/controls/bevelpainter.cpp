/*
 * Draws 3D edges as solid bands of whole device pixels. The functions map a logical rectangle to
 * device pixels through DevicePixels, do the band arithmetic there in integers, and leave it to
 * fill to map each band back, since the painter applies its own transform again. Where bands
 * cross, the later call keeps the pixels, so the order of the calls is part of the picture. A
 * rectangle without width or height draws nothing.
 */
#include "toolkit/controls/bevelpainter.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tk {

namespace {

// The painter's device pixels: where a logical rectangle lies in them, and how thick a
// line is.
class DevicePixels {
public:
    // The thickness follows the horizontal scale alone and is at least one pixel: 1.5 gives
    // floor(1.51) = 1, and 0.5 gives 1 as well.
    explicit DevicePixels(const QPainter& painter)
        : toDevice_(painter.deviceTransform())
        , toLogical_(toDevice_.inverted())
        // The whole part, with room for a ratio such as 1.9999 from the screen's DPI.
        , line_(std::max(1, static_cast<int>(std::floor(std::abs(toDevice_.m11()) + 0.01))))
    {
    }

    int line() const { return line_; }

    // The device pixels the rectangle's area covers, as the painter fills it.
    QRect cover(const QRect& logical) const
    {
        // Rounds the edges, not the size, so that rectangles touching in logical pixels touch here
        // too. At a ratio of 1.5, x = 0 with width 1 becomes device pixels 0 to 2, and x = 1 with
        // width 1 becomes 2 to 3.
        const QRectF device = toDevice_.mapRect(QRectF(logical));
        const int left = qRound(device.left());
        const int top = qRound(device.top());
        return QRect(left, top, qRound(device.right()) - left, qRound(device.bottom()) - top);
    }

    void fill(QPainter& painter, const QRect& device, const QColor& colour) const
    {
        // Sizes reduced by a few lines can reach zero or less in a small rectangle; such a band is
        // skipped.
        if (device.width() > 0 && device.height() > 0)
            painter.fillRect(toLogical_.mapRect(QRectF(device)), colour);
    }

    // A one-line outline of a rectangle of device pixels.
    void outline(QPainter& painter, const QRect& d, const QColor& topLeft, const QColor& bottomRight) const
    {
        // Keeps the bands inside a rectangle thinner than one line. The bottom and right bands
        // come last, so the top-right and bottom-left corners take bottomRight.
        const int w = std::min(line_, d.width());
        const int h = std::min(line_, d.height());
        fill(painter, QRect(d.left(), d.top(), d.width(), h), topLeft);
        fill(painter, QRect(d.left(), d.top(), w, d.height()), topLeft);
        fill(painter, QRect(d.left(), d.top() + d.height() - h, d.width(), h), bottomRight);
        fill(painter, QRect(d.left() + d.width() - w, d.top(), w, d.height()), bottomRight);
    }

private:
    // Must stay declared first: the initialisers of the two members below read it.
    QTransform toDevice_;
    QTransform toLogical_;
    int line_;
};

// An etched groove's colours, outer line first: shadow then highlight; a ridge's
// (raised) the other way round.
std::pair<QColor, QColor> etchColours(const QPalette& colors, Relief relief)
{
    const QColor dark = colors.color(QPalette::Dark);
    const QColor light = colors.color(QPalette::Light);
    return relief == Relief::Lowered ? std::pair{dark, light} : std::pair{light, dark};
}

} // namespace

void drawTwoColourRect(QPainter& painter, const QRect& rect, const QColor& topLeft, const QColor& bottomRight, int band)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const DevicePixels pixels(painter);
    // At a ratio of 2, band 1 moves each side in by 2 device pixels: a rectangle 10 wide covers 20
    // and leaves 16.
    const int in = band * pixels.line();
    const QRect device = pixels.cover(rect).adjusted(in, in, -in, -in);
    if (device.width() > 0 && device.height() > 0)
        pixels.outline(painter, device, topLeft, bottomRight);
}

void drawEdge(QPainter& painter, const QRect& rect, const QPalette& colors, Relief relief, int band)
{
    const QColor light = colors.color(QPalette::Light);
    const QColor dark = colors.color(QPalette::Dark);
    if (relief == Relief::Raised)
        drawTwoColourRect(painter, rect, light, dark, band);
    else
        drawTwoColourRect(painter, rect, dark, light, band);
}

void drawEtchedLine(QPainter& painter, const QRect& rect, Qt::Orientation orientation, const QPalette& colors,
                    Relief relief)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const auto [first, second] = etchColours(colors, relief);
    const DevicePixels pixels(painter);
    // Only the length comes from the rectangle: one that is a single line high still gets the
    // second line, just below it.
    const QRect d = pixels.cover(rect);
    const int t = pixels.line();
    if (orientation == Qt::Horizontal) {
        pixels.fill(painter, QRect(d.left(), d.top(), d.width(), t), first);
        pixels.fill(painter, QRect(d.left(), d.top() + t, d.width(), t), second);
    } else {
        pixels.fill(painter, QRect(d.left(), d.top(), t, d.height()), first);
        pixels.fill(painter, QRect(d.left() + t, d.top(), t, d.height()), second);
    }
}

void drawEtchedRect(QPainter& painter, const QRect& rect, const QPalette& colors, Relief relief)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const auto [first, second] = etchColours(colors, relief);
    const DevicePixels pixels(painter);
    const QRect d = pixels.cover(rect);
    const int t = pixels.line();
    // The second colour goes first so that the first outline stays unbroken where they cross. For
    // 10 by 10 device pixels and t = 1, the second runs along 1 and 9, the first along 0 and 8,
    // and both cover (8, 1) and (1, 8).
    pixels.outline(painter, d.adjusted(t, t, 0, 0), second, second);
    pixels.outline(painter, d.adjusted(0, 0, -t, -t), first, first);
}

void drawGroupFrame(QPainter& painter, const QRect& rect, const QPalette& colors)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QColor dark = colors.color(QPalette::Dark);
    const QColor light = colors.color(QPalette::Light);
    const DevicePixels pixels(painter);
    const QRect d = pixels.cover(rect);
    const int t = pixels.line();
    pixels.outline(painter, d.adjusted(0, 0, -t, -t), dark, dark);
    pixels.fill(painter, QRect(d.left() + d.width() - t, d.top(), t, d.height()), light);
    pixels.fill(painter, QRect(d.left(), d.top() + d.height() - t, d.width(), t), light);
    // Stops short of the dark right side: 10 wide with t = 1, it covers x = 1 to 7 and the dark
    // band stands at 8. The left band below ends above the dark bottom in the same way.
    pixels.fill(painter, QRect(d.left() + t, d.top() + t, d.width() - 3 * t, t), light);
    pixels.fill(painter, QRect(d.left() + t, d.top() + t, t, d.height() - 3 * t), light);
}

void drawButtonFrame(QPainter& painter, const QRect& rect, const QPalette& colors, bool pressed)
{
    const QColor light = colors.color(QPalette::Light);
    const QColor midlight = colors.color(QPalette::Midlight);
    const QColor dark = colors.color(QPalette::Dark);
    const QColor shadow = colors.color(QPalette::Shadow);
    if (pressed) {
        drawTwoColourRect(painter, rect, shadow, light);
        drawTwoColourRect(painter, rect, dark, midlight, 1);
    } else {
        drawTwoColourRect(painter, rect, light, shadow);
        drawTwoColourRect(painter, rect, midlight, dark, 1);
    }
}

} // namespace tk
