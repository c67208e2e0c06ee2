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
// Escape with nobody. The modal window is asked back once for each time the window
// system moves the activation to a blocked window after the modal one had it; where the
// window manager hands it straight back to the blocked window (within `settleMs` of the
// request) or refuses, the program gives way rather than pull against it.
class ModalKeyboard {
public:
    static constexpr std::int64_t settleMs = 1000;

    // A modal window has come up.
    void modalShown();
    // WHAT became active at NOW_MS (a steady clock): true when the modal window is to
    // be asked to become active again.
    bool activeChanged(ActiveWindow what, std::int64_t nowMs);

private:
    bool modalHadIt_ = true;
    std::int64_t lastRequestMs_ = std::numeric_limits<std::int64_t>::min() / 2;
};

} // namespace tk
