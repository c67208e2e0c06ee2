#pragma once
// A window shown above another belongs to the window that opened it: desktops keep it
// above that window, place it over it, and never let that window rise over it.

class QWidget;

namespace tk {

// The window a window shown now opens above: the newest modal window still up, or
// else the main form when it is up; null when neither is.
QWidget* openingWindow();

// Marks `window` as the newest modal window while it lives.
class ModalShowing {
public:
    explicit ModalShowing(QWidget* window);
    ~ModalShowing();
    ModalShowing(const ModalShowing&) = delete;
    ModalShowing& operator=(const ModalShowing&) = delete;

private:
    QWidget* window_;
};

// Before `window` is shown: makes it transient for `opener` (none when null), which X11
// reads as WM_TRANSIENT_FOR and Wayland as the toplevel's parent.
void setOpener(QWidget* window, QWidget* opener);

// After `window` is shown: where the window system leaves a plain window (not a dialog)
// without its opener, tells it.
void announceOpener(QWidget* window);

} // namespace tk
