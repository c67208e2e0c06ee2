/*
 * Turns two bevel names into contents margins and painted edges. The setters store a name in lower
 * case and call bevelsChanged(), which sets the margins and asks for a repaint; paintEvent() then
 * reads the same names. A name other than "lowered" or "raised" counts as no bevel.
 */
#include "toolkit/controls/panel.h"

#include "toolkit/controls/accessible.h"
#include "toolkit/controls/bevelpainter.h"

#include <QPainter>

namespace tk {
namespace {

bool hasBevel(const QString& bevel)
{
    return bevel == QLatin1String("lowered") || bevel == QLatin1String("raised");
}

Relief reliefOf(const QString& bevel)
{
    return bevel == QLatin1String("raised") ? Relief::Raised : Relief::Lowered;
}

} // namespace

Panel::Panel(QWidget* parent)
    : QWidget(parent)
{
    installAccessibility();
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    bevelsChanged();
}

void Panel::setBevelOuter(const QString& bevel)
{
    bevelOuter_ = bevel.toLower();
    bevelsChanged();
}

void Panel::setBevelInner(const QString& bevel)
{
    bevelInner_ = bevel.toLower();
    bevelsChanged();
}

void Panel::bevelsChanged()
{
    // Controls aligned inside the panel keep off its bevels.
    const int border = (hasBevel(bevelOuter_) ? 1 : 0) + (hasBevel(bevelInner_) ? 1 : 0);
    setContentsMargins(border, border, border, border);
    update();
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The outer edge takes band 0 and moves the inner one to band 1; without an outer bevel the
    // inner one takes band 0.
    int band = 0;
    if (hasBevel(bevelOuter_))
        drawEdge(painter, rect(), palette(), reliefOf(bevelOuter_), band++);
    if (hasBevel(bevelInner_))
        drawEdge(painter, rect(), palette(), reliefOf(bevelInner_), band);
}

} // namespace tk
