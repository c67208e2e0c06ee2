/*
 * Measures a button's caption and pictures for the layout and paints them for the subclasses. The
 * glyph setters store a value and ask for a repaint, and for a new layout where the preferred size
 * can change. sizeHint() and paintContent() each work out the same arrangement of glyph, gap and
 * caption, so a change to one must be matched in the other. paintContent() takes its picture from
 * glyphPixmap(), which chooses by the enabled state.
 */
#include "toolkit/controls/glyphbutton.h"

#include "toolkit/controls/accessible.h"
#include "toolkit/controls/textchange.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace tk {
namespace {

// Space between the glyph and the caption, as in the classic buttons.
constexpr int glyphSpacing = 4;

// The glyph's size in logical pixels: its smallest rendering, as a larger one (such
// as name@2x.png beside name.png) serves screens of a higher pixel density.
QSize glyphSize(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    // An icon can list no sizes at all, and min_element() would then return the end iterator,
    // which must not be read.
    if (sizes.isEmpty())
        return {16, 16};
    // Compared by area: of 16x16 (256) and 32x32 (1024), the first is taken.
    return *std::min_element(sizes.begin(), sizes.end(),
                             [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
}

// A disabled picture in the classic manner: the shape embossed in white and grey,
// the white one logical pixel below and right of the grey.
QPixmap greyed(const QPixmap& source)
{
    // Not premultiplied, so that the test below sees a pixel's own colour: premultiplied, white at
    // alpha 128 would read as grey 128 and count as part of the shape.
    const QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
    QImage shape(image.size(), QImage::Format_ARGB32);
    QImage light(image.size(), QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    light.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            // Pixels that are mostly transparent or nearly white stay out of the shape, so a light
            // background vanishes: an opaque grey of 200 is skipped, one of 100 is kept.
            if (qAlpha(pixel) < 128 || qGray(pixel) > 192)
                continue;
            shape.setPixel(x, y, qRgb(128, 128, 128));
            light.setPixel(x, y, qRgb(255, 255, 255));
        }
    }
    QImage result(image.size(), QImage::Format_ARGB32_Premultiplied);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    // The images are painted in device pixels, so one logical pixel is 2 of them at a ratio of 2,
    // and never less than 1.
    const int shift = std::max(1, qRound(source.devicePixelRatio()));
    // White first, so that the grey covers it wherever the two overlap.
    painter.drawImage(QPoint(shift, shift), light);
    painter.drawImage(QPoint(0, 0), shape);
    painter.end();
    QPixmap pixmap = QPixmap::fromImage(result);
    // Without the ratio, a picture rendered for a screen of ratio 2 would be laid out and drawn at
    // twice its size.
    pixmap.setDevicePixelRatio(source.devicePixelRatio());
    return pixmap;
}

} // namespace

GlyphButton::GlyphButton(QWidget* parent)
    : QAbstractButton(parent)
{
    installAccessibility();
    setFocusPolicy(Qt::NoFocus);
    // Has Qt repaint the button when the mouse enters or leaves; a face that changes under the
    // mouse depends on it.
    setAttribute(Qt::WA_Hover);
}

QIcon GlyphButton::glyph() const
{
    return glyph_.get();
}

QIcon GlyphButton::disabledGlyph() const
{
    return disabledGlyph_.get();
}

void GlyphButton::setGlyph(const QIcon& glyph)
{
    glyph_.set(glyph);
    updateGeometry();
    update();
}

void GlyphButton::setDisabledGlyph(const QIcon& glyph)
{
    disabledGlyph_.set(glyph);
    // No new layout: sizeHint() measures the normal glyph only, even while the button is disabled.
    update();
}

void GlyphButton::setGlyphFile(const QString& path)
{
    glyph_.setFile(path);
    updateGeometry();
    update();
}

void GlyphButton::setDisabledGlyphFile(const QString& path)
{
    disabledGlyph_.setFile(path);
    update();
}

void GlyphButton::setGlyphPosition(GlyphPosition position)
{
    glyphPosition_ = position;
    updateGeometry();
    update();
}

void GlyphButton::setGlyphPositionName(const QString& name)
{
    // Case does not matter, and a name that is not known, such as "right", means left.
    const QString key = name.toLower();
    if (key == QLatin1String("above"))
        setGlyphPosition(GlyphPosition::Above);
    else if (key == QLatin1String("below"))
        setGlyphPosition(GlyphPosition::Below);
    else
        setGlyphPosition(GlyphPosition::Left);
}

void GlyphButton::setEmptyName(const QString& name)
{
    emptyName_ = name;
    // With a caption present the name that is read out does not change, so there is nothing to
    // report.
    if (text().isEmpty()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

QString GlyphButton::glyphPositionName() const
{
    switch (glyphPosition_) {
    case GlyphPosition::Above:
        return QStringLiteral("above");
    case GlyphPosition::Below:
        return QStringLiteral("below");
    case GlyphPosition::Left:
        break;
    }
    return QStringLiteral("left");
}

QPixmap GlyphButton::glyphPixmap(qreal devicePixelRatio) const
{
    const QIcon& glyph = glyph_.get();
    // Without a normal glyph no picture is shown, even if a disabled one is set.
    if (glyph.isNull())
        return {};
    const QSize size = glyphSize(glyph);
    if (isEnabled())
        return glyph.pixmap(size, devicePixelRatio);
    // Rendered at its own smallest size, which may differ from the normal glyph's; paintContent()
    // centres whichever it gets.
    if (const QIcon& disabled = disabledGlyph_.get(); !disabled.isNull())
        return disabled.pixmap(glyphSize(disabled), devicePixelRatio);
    return greyed(glyph.pixmap(size, devicePixelRatio));
}

void GlyphButton::setText(const QString& text)
{
    // An unchanged text sends no event. QAbstractButton::setText() is not virtual, so a call
    // through a QAbstractButton pointer bypasses this method and its event.
    if (text == this->text())
        return;
    QAbstractButton::setText(text);
    // Sent after the text is stored, so that a watcher calling text() gets the new one.
    tellTextChange(this);
}

QSize GlyphButton::sizeHint() const
{
    // Measured with the same mnemonic flag as it is drawn with: "&Open" takes the width of "Open".
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const QIcon& icon = glyph_.get();
    const QSize glyph = icon.isNull() ? QSize() : glyphSize(icon);
    const int gap = icon.isNull() || text.isEmpty() ? 0 : glyphSpacing;
    // A 16x16 glyph with a 40x14 caption gives 16 + 4 + 40 + 16 = 76 by 16 + 10 = 26 here, and 40
    // + 16 = 56 by 16 + 4 + 14 + 10 = 44 when stacked.
    if (glyphPosition_ == GlyphPosition::Left)
        return {glyph.width() + gap + text.width() + 16, std::max(glyph.height(), text.height()) + 10};
    return {std::max(glyph.width(), text.width()) + 16, glyph.height() + gap + text.height() + 10};
}

void GlyphButton::paintContent(QPainter& painter, const QRect& area, QPoint offset) const
{
    const QPixmap pixmap = glyphPixmap(painter.device()->devicePixelRatio());
    const QString caption = text();
    const QSize textSize = caption.isEmpty() ? QSize() : painter.fontMetrics().size(Qt::TextShowMnemonic, caption);
    // In logical pixels, as the layout is: a 32x32 pixmap of ratio 2 counts as 16x16.
    const QSize glyph = pixmap.isNull() ? QSize() : pixmap.deviceIndependentSize().toSize();
    const int gap = pixmap.isNull() || caption.isEmpty() ? 0 : glyphSpacing;

    QRect glyphRect;
    QRect textRect;
    if (glyphPosition_ == GlyphPosition::Left) {
        // In an area 100 wide and 30 high at 0, a glyph of 16x16 and a caption 40 wide make 60:
        // the glyph goes to x 20, y 7 and the caption starts at 40. The caption's rectangle has
        // the full height, and AlignCenter centres the text in it.
        const int total = glyph.width() + gap + textSize.width();
        const int left = area.left() + (area.width() - total) / 2;
        glyphRect = QRect(QPoint(left, area.top() + (area.height() - glyph.height()) / 2), glyph);
        textRect = QRect(left + glyph.width() + gap, area.top(), textSize.width(), area.height());
    } else {
        // In a height of 60, a glyph of 16 and a caption of 14 make 34, so the pair starts at 13.
        // Above puts the glyph at 13 and the caption at 33; below puts the caption at 13 and the
        // glyph at 31.
        const int total = glyph.height() + gap + textSize.height();
        const int top = area.top() + (area.height() - total) / 2;
        const bool above = glyphPosition_ == GlyphPosition::Above;
        const int glyphTop = above ? top : top + textSize.height() + gap;
        const int textTop = above ? top + glyph.height() + gap : top;
        glyphRect = QRect(QPoint(area.left() + (area.width() - glyph.width()) / 2, glyphTop), glyph);
        textRect = QRect(area.left(), textTop, area.width(), textSize.height());
    }

    if (!pixmap.isNull())
        painter.drawPixmap(glyphRect.translated(offset), pixmap);
    if (caption.isEmpty())
        return;
    const QRect where = textRect.translated(offset);
    const int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::ButtonText));
        painter.drawText(where, flags, caption);
    } else {
        // Disabled captions are embossed like the greyed glyph.
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(where.translated(1, 1), flags, caption);
        // The dark text comes second, to lie over its light copy.
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawText(where, flags, caption);
    }
}

} // namespace tk
