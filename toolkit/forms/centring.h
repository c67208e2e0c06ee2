#pragma once
// Centres a window on the screen with its frame. Before the window manager has framed
// a window its frame is not known; the frame of the last window that was framed stands
// in for it, so that the first showing lands where later ones do.

#include <QMargins>

class QWidget;

namespace tk {

class ScreenCentring {
public:
    // At a showing, before the window is mapped.
    void centre(QWidget* window);
    // From the window's move and resize events: once its own frame is known and it
    // is not the one assumed, centres the window again.
    void frameMayBeKnown(QWidget* window);

private:
    QMargins assumed_;
    bool checkPending_ = false;
};

// The window's frame as a user sees it (a shadow drawn around it is no part of it), or
// none while the window manager has not framed it; a frame seen is remembered for
// windows not yet framed.
QMargins learnFrame(const QWidget* window);

} // namespace tk
