#pragma once
// A window shown above another belongs to the window that opened it: desktops keep it
// above that window, place it over it, and never let that window rise over it.

class QWidget;

namespace tk {

// Before `window` is shown modally: makes it transient for the window it opens above,
// the newest modal window still up or else the main form (X11 reads it as
// WM_TRANSIENT_FOR, Wayland as the toplevel's parent), marks it as the newest modal
// window while this lives, and keeps the keyboard with it (modalkeyboard.h).
class ModalShowing {
public:
    explicit ModalShowing(QWidget* window);
    ~ModalShowing();
    ModalShowing(const ModalShowing&) = delete;
    ModalShowing& operator=(const ModalShowing&) = delete;

private:
    QWidget* window_;
};

// After `window` is shown: where the window system leaves a plain window (not a dialog)
// without its opener, tells it.
void announceOpener(QWidget* window);

} // namespace tk
