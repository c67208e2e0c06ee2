/*
 * Wraps Qt's "Windows" style and changes its standard icons, the empty area of a main window's
 * menu bar and plain group box frames. standardIcon() returns an icon that holds a function
 * instead of pixels; the first call that needs its pixels, its sizes or whether it is null runs
 * the function, which asks the base style, and the result is kept. The two drawing methods handle
 * the case they match and leave the rest to QProxyStyle.
 */
#include "toolkit/forms/classicstyle.h"

#include "toolkit/controls/bevelpainter.h"

#include <QIconEngine>
#include <QMainWindow>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <functional>
#include <optional>

namespace tk {
namespace {

// An icon that is made by a function the first time anything about it is asked.
class DeferredIconEngine : public QIconEngine {
public:
    explicit DeferredIconEngine(std::function<QIcon()> make)
        : make_(std::move(make))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }
    QString key() const override { return QStringLiteral("tk-deferred"); }
    QIconEngine* clone() const override
    {
        auto* copy = new DeferredIconEngine(make_);
        // A copy taken after the icon was made shares the result; one taken earlier makes its own
        // when first used.
        copy->icon_ = icon_;
        return copy;
    }

private:
    const QIcon& icon()
    {
        // The optional, not the icon's isNull(), tells whether the function has run, so a null
        // result is kept and not asked for again.
        if (!icon_)
            icon_ = make_();
        return *icon_;
    }

    std::function<QIcon()> make_;
    std::optional<QIcon> icon_;
};

} // namespace

ClassicStyle::ClassicStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows")))
{
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const
{
    // The option and the widget may be gone by the time the icon is drawn: keep what
    // the icon depends on.
    QStyleOption kept;
    if (option)
        kept.direction = option->direction;
    return QIcon(new DeferredIconEngine(
        [base = QPointer<QStyle>(baseStyle()), icon, kept, widget = QPointer<const QWidget>(widget)] {
            // The guarded pointers become null when the style or the widget is deleted: without
            // the style the icon is null, without the widget the base style is asked with no
            // widget.
            return base ? base->standardIcon(icon, &kept, widget.data()) : QIcon();
        }));
}

void ClassicStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const
{
    if (element == CE_MenuBarEmptyArea && widget && qobject_cast<const QMainWindow*>(widget->parentWidget())) {
        const QRect r = option->rect;
        const QColor line = option->palette.dark().color();
        painter->fillRect(r, option->palette.button());
        // bottom() is the last row inside the area, so an area of rows 0 to 19 gets its line on
        // row 19, over the fill.
        drawTwoColourRect(*painter, QRect(r.left(), r.bottom(), r.width(), 1), line, line);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void ClassicStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Flat boxes and those with other line widths keep the base style's drawing.
    if (element == PE_FrameGroupBox && frame && !(frame->features & QStyleOptionFrame::Flat) && frame->lineWidth == 1
        && frame->midLineWidth == 0) {
        drawGroupFrame(*painter, frame->rect, frame->palette);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

} // namespace tk
