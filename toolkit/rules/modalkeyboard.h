#pragma once
// When the keyboard is to be handed back to the modal window that is up.

#include <cstdint>
#include <limits>

namespace tk {

// What the window system has just made active, while a modal window is up.
enum class ActiveWindow {
    TheModal,
    // A window of the program the modal window blocks (the main window behind it).
    Blocked,
    // Nothing of the program, or a window the modal one does not block.
    Other,
};

// A window the modal one blocks takes no keys, so a click on it would leave Enter and
// Escape with nobody. The modal window is asked back once for each move of the focus to
// a blocked window, and once for each press of the user's there. Where the window
// manager hands the focus straight back to the blocked window by itself (within
// `settleMs` of a request), or never gives it to the modal window, the program gives
// way rather than pull against it.
class ModalKeyboard {
public:
    static constexpr std::int64_t settleMs = 1000;

    // A modal window has come up.
    void modalShown();
    // WHAT became active at NOW_MS (a steady clock): true when the modal window is to
    // be asked to become active again.
    bool activeChanged(ActiveWindow what, std::int64_t nowMs);
    // The user pressed a button or a key on a blocked window at NOW_MS, and a blocked
    // window holds the focus (FOCUS_BEHIND) or not yet: true when the modal window is to
    // be asked to become active again. Where the focus has not moved yet, the move that
    // follows the press is answered.
    bool pressedOnBlocked(std::int64_t nowMs, bool focusBehind);

private:
    bool request(std::int64_t nowMs);

    bool modalHadIt_ = true;
    // Asked, and the modal window has not been active since.
    bool outstanding_ = false;
    // A press whose move of the focus is still to come.
    bool pressPending_ = false;
    std::int64_t pressMs_ = 0;
    std::int64_t lastRequestMs_ = std::numeric_limits<std::int64_t>::min() / 2;
};

} // namespace tk
