#include "toolkit/controls/label.h"

#include "toolkit/forms/form.h"

#include <QEvent>
#include <QFont>
#include <QPainter>

namespace tk {

QStringList splitLines(const QString& text)
{
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            lines.append(line);
            line.clear();
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
        } else {
            line.append(c);
        }
    }
    lines.append(line);
    return lines;
}

void tightenSpacing(Label* label, int percent)
{
    QFont tighter = label->font();
    tighter.setLetterSpacing(QFont::PercentageSpacing, 100 - percent);
    label->setFont(tighter);
}

Label::Label(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground, false);
    setAutoFillBackground(false);
}

void Label::setCaption(const QString& caption)
{
    caption_ = caption;
    fitToText();
    update();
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
    const auto* form = qobject_cast<const Form*>(window());
    if (!testAttribute(Qt::WA_WState_Polished) && form && form->settingUp()) {
        fitPending_ = true;
        return;
    }
    fitPending_ = false;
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
        painter.drawText(QPoint(0, top + ascent), line);
        top += pitch();
    }
}

} // namespace tk
