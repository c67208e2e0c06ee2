/*
 * Sizes a content widget to its children and scrolls it vertically. An event filter on the content
 * and its direct children leads to fitContent() when a child is added, removed, moved, resized,
 * shown or hidden. The scroll position lives both in position_ and in the scroll bar:
 * setPosition() writes both, and the bar's valueChanged signal carries the user's scrolling back
 * to position_.
 */
#include "toolkit/controls/scrollbox.h"

#include <QEvent>
#include <QPainter>
#include <QScrollBar>

namespace tk {
namespace {

// A scroll bar one pixel wide: a hairline with the thumb drawn darker.
class HairlineScrollBar : public QScrollBar {
public:
    explicit HairlineScrollBar(QWidget* parent)
        : QScrollBar(Qt::Vertical, parent)
    {
    }

    QSize sizeHint() const override { return {1, QScrollBar::sizeHint().height()}; }
    QSize minimumSizeHint() const override { return {1, 0}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Midlight));
        const int span = maximum() - minimum() + pageStep();
        if (span <= 0 || maximum() <= minimum())
            return;
        // The thumb is to the bar what a page is to the whole content, but at least 4 pixels. With
        // height and page step 60 and values 0 to 60, span is 120 and thumb 30; value 30 puts top
        // at 15, and value 60 at 30, flush with the bottom.
        const int thumb = std::max(4, height() * pageStep() / span);
        const int top = (height() - thumb) * (value() - minimum()) / (maximum() - minimum());
        painter.fillRect(QRect(0, top, width(), thumb), palette().color(QPalette::Dark));
    }
};

} // namespace

ScrollBox::ScrollBox(QWidget* parent)
    : QScrollArea(parent)
{
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new HairlineScrollBar(this));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollArea::setWidgetResizable(false);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // A 0 from a bar that has no range yet says nothing about the position, so it must not
        // overwrite the kept one.
        if (verticalScrollBar()->maximum() > 0 || value > 0)
            position_ = value;
    });
}

void ScrollBox::setWidget(QWidget* widget)
{
    QScrollArea::setWidgetResizable(false);
    QScrollArea::setWidget(widget);
    widget->installEventFilter(this);
    watchChildren();
    fitContent();
}

void ScrollBox::watchChildren()
{
    if (!widget())
        return;
    for (QObject* child : widget()->children()) {
        if (child->isWidgetType()) {
            child->removeEventFilter(this);
            child->installEventFilter(this);
        }
    }
}

int ScrollBox::range() const
{
    const QWidget* content = widget();
    if (!content)
        return 0;
    int bottom = 0;
    for (const QObject* child : content->children()) {
        const auto* item = qobject_cast<const QWidget*>(child);
        // isVisibleTo() tells whether the child would show along with the content, so the range
        // also holds before the box is shown. bottom() is the last row inside: y 10 and height 20
        // give 29, and the + 1 makes it 30.
        if (item && item->isVisibleTo(content))
            bottom = std::max(bottom, item->geometry().bottom() + 1);
    }
    return bottom;
}

int ScrollBox::visibleHeight() const
{
    return contentsRect().height();
}

int ScrollBox::contentWidth() const
{
    return contentsRect().width() - verticalScrollBar()->sizeHint().width();
}

int ScrollBox::maxPosition() const
{
    return std::max(0, range() - visibleHeight());
}

int ScrollBox::position() const
{
    return position_;
}

void ScrollBox::setPosition(int position)
{
    position_ = std::clamp(position, 0, maxPosition());
    fitContent();
    // The bar limits a value to its range, so the range has to be set first.
    verticalScrollBar()->setRange(0, maxPosition());
    verticalScrollBar()->setValue(position_);
}

void ScrollBox::fitContent()
{
    QWidget* content = widget();
    if (!content)
        return;
    // The content is never shorter than the visible part. With 200 pixels visible, a range of 300
    // gives height 300 and positions 0 to 100; a range of 120 gives height 200 and position 0
    // alone.
    const QSize wanted(contentWidth(), std::max(range(), visibleHeight()));
    if (content->size() != wanted)
        content->resize(wanted);
    position_ = std::min(position_, maxPosition());
}

void ScrollBox::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    fitContent();
    verticalScrollBar()->setValue(position_);
}

bool ScrollBox::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
        if (watched == widget())
            watchChildren();
        fitContent();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
        // Scrolling moves the content and fitContent() resizes it, so the content's own events are
        // passed over; those of its children can change the range.
        if (watched != widget())
            fitContent();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

} // namespace tk
