#pragma once
// A scroll box: a single sunken border, content scrolled vertically, and a vertical
// scroll bar only a pixel wide so that the content seems to move by itself. Its
// children are placed in its content widget; the scrolled height (range) is the
// bottom edge of the lowest of them.

#include <QScrollArea>

namespace tk {

class ScrollBox : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBox(QWidget* parent = nullptr);

    // The content is sized by its children, never by the box.
    void setWidgetResizable(bool) {}
    void setWidget(QWidget* widget);

    // The top of the visible part, in content pixels; kept within 0 and
    // range() - visibleHeight().
    int position() const;
    void setPosition(int position);
    // The bottom edge of the lowest visible child of the content.
    int range() const;
    // The height of the part inside the border.
    int visibleHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void watchChildren();
    void fitContent();
    int maxPosition() const;
    int contentWidth() const;

    // Kept here as well as in the scroll bar, so that it holds while the box is hidden
    // and its scroll bar has not been laid out.
    int position_ = 0;
};

} // namespace tk
