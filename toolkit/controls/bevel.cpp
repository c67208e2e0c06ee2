/*
 * Paints a bevel in the shape and relief last set. The setters store their value and request a
 * repaint, and paintEvent picks the drawing function by shape name.
 */
#include "toolkit/controls/bevel.h"

#include "toolkit/controls/accessible.h"
#include "toolkit/controls/bevelpainter.h"

#include <QPainter>

namespace tk {

Bevel::Bevel(QWidget* parent)
    : QWidget(parent)
{
    installAccessibility();
    // Mouse events pass through to whatever lies beneath the bevel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::setShape(const QString& shape)
{
    // Lower-cased because paintEvent compares with lower-case names, so "TopLine" matches
    // "topline".
    shape_ = shape.toLower();
    update();
}

void Bevel::setRaised(bool raised)
{
    raised_ = raised;
    update();
}

void Bevel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    const QPalette& colors = palette();
    const Relief relief = raised_ ? Relief::Raised : Relief::Lowered;

    if (shape_ == QLatin1String("frame")) {
        drawEtchedRect(painter, r, colors, relief);
    } else if (shape_ == QLatin1String("topline")) {
        drawEtchedLine(painter, r, Qt::Horizontal, colors, relief);
    } else if (shape_ == QLatin1String("bottomline")) {
        // The etched pair starts at the rectangle's top, so the top is moved down: a height of 50
        // puts the lines at 48 and 49.
        drawEtchedLine(painter, r.adjusted(0, r.height() - 2, 0, 0), Qt::Horizontal, colors, relief);
    } else if (shape_ == QLatin1String("leftline")) {
        drawEtchedLine(painter, r, Qt::Vertical, colors, relief);
    } else if (shape_ == QLatin1String("rightline")) {
        drawEtchedLine(painter, r.adjusted(r.width() - 2, 0, 0, 0), Qt::Vertical, colors, relief);
    } else if (shape_ == QLatin1String("hline")) {
        // Centres the two-pixel pair: a height of 50 gives rows 24 and 25.
        drawEtchedLine(painter, r.adjusted(0, (r.height() - 2) / 2, 0, 0), Qt::Horizontal, colors, relief);
    } else if (shape_ == QLatin1String("vline")) {
        drawEtchedLine(painter, r.adjusted((r.width() - 2) / 2, 0, 0, 0), Qt::Vertical, colors, relief);
    } else {
        // Any name not matched above is drawn as a plain one-pixel edge.
        drawEdge(painter, r, colors, relief);
    }
}

} // namespace tk
