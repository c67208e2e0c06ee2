/*
 * Draws a caption line by line and sizes the widget to it where autoSize() allows. Changes of
 * text, pitch or font lead to fitToText(), which resizes at once or, during a form's setup, sets
 * fitPending_ for the Polish event to pick up. sizeHint() and paintEvent() both use lines() and
 * pitch(), which keeps the measured and the drawn text in step.
 */
#include "toolkit/controls/label.h"

#include "toolkit/controls/accessible.h"
#include "toolkit/controls/textchange.h"

#include <QEvent>
#include <QFont>
#include <QPainter>
#include <QVariant>

namespace tk {

void tightenSpacing(Label* label, int percent)
{
    QFont tighter = label->font();
    // A percent of 3 gives a spacing of 97. The font change that follows reaches changeEvent(),
    // which fits the label again.
    tighter.setLetterSpacing(QFont::PercentageSpacing, 100 - percent);
    label->setFont(tighter);
}

Label::Label(QWidget* parent)
    : QWidget(parent)
{
    installAccessibility();
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString& caption)
{
    const QString old = caption_;
    caption_ = caption;
    if (caption != old)
        tellTextChange(this); // before the fit: the text may need another font
    fitToText();
    update();
    if (caption != old)
        announceTextChange(this, old, caption);
}

void Label::setLineHeight(int pixels)
{
    lineHeight_ = std::max(0, pixels);
    fitToText();
    update();
}

bool Label::autoSize() const
{
    if (autoSizeSetting_ >= 0)
        return autoSizeSetting_ == 1;
    // If the label gave itself 80x15 and a form then makes it 120x15, the sizes differ and it
    // stops sizing itself.
    return width() == 0 || size() == ownSize_;
}

void Label::setAutoSize(bool on)
{
    autoSizeSetting_ = on ? 1 : 0;
    fitToText();
}

QStringList Label::lines() const
{
    return splitLines(caption_);
}

int Label::pitch() const
{
    return lineHeight_ > 0 ? lineHeight_ : fontMetrics().lineSpacing();
}

QSize Label::sizeHint() const
{
    // Three lines at a pitch of 20 in a font 15 high take 2 * 20 + 15 = 55.
    const QFontMetrics metrics = fontMetrics();
    const QStringList all = lines();
    int widest = 0;
    for (const QString& line : all)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // Each line but the last takes the pitch; the last takes the font's height.
    return {widest, static_cast<int>(all.size() - 1) * pitch() + metrics.height()};
}

void Label::fitToText()
{
    if (!autoSize())
        return;
    // A form publishes its setup as the property "settingUp" of its window.
    if (!testAttribute(Qt::WA_WState_Polished) && window()->property("settingUp").toBool()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
    // Remembered so that autoSize() can tell this size from one set from outside.
    ownSize_ = sizeHint();
    resize(ownSize_);
}

bool Label::event(QEvent* event)
{
    if (event->type() == QEvent::Polish && fitPending_)
        fitToText();
    return QWidget::event(event);
}

void Label::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        fitToText();
    QWidget::changeEvent(event);
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const int ascent = fontMetrics().ascent();
    int top = 0;
    for (const QString& line : lines()) {
        // drawText() takes the baseline, hence the ascent: with an ascent of 12 and a pitch of 20,
        // the baselines are at 12 and 32.
        painter.drawText(QPoint(0, top + ascent), line);
        top += pitch();
    }
}

} // namespace tk
