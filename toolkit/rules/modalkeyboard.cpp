#include "toolkit/rules/modalkeyboard.h"

namespace tk {

void ModalKeyboard::modalShown()
{
    *this = ModalKeyboard();
}

bool ModalKeyboard::activeChanged(ActiveWindow what, std::int64_t nowMs)
{
    switch (what) {
    case ActiveWindow::TheModal:
        modalHadIt_ = true;
        outstanding_ = false;
        return false;
    case ActiveWindow::Blocked:
        if (pressPending_ && nowMs - pressMs_ < settleMs)
            return request(nowMs);
        // Refused, or handed straight back: the window manager's word stands.
        if (outstanding_ || !modalHadIt_ || nowMs - lastRequestMs_ < settleMs)
            return false;
        return request(nowMs);
    case ActiveWindow::Other:
        break;
    }
    return false;
}

bool ModalKeyboard::pressedOnBlocked(std::int64_t nowMs, bool focusBehind)
{
    if (!focusBehind) {
        pressPending_ = true;
        pressMs_ = nowMs;
        return false;
    }
    // The request for the move this press made may still be on its way.
    if (outstanding_ && nowMs - lastRequestMs_ < settleMs)
        return false;
    return request(nowMs);
}

bool ModalKeyboard::request(std::int64_t nowMs)
{
    pressPending_ = false;
    modalHadIt_ = false;
    outstanding_ = true;
    lastRequestMs_ = nowMs;
    return true;
}

} // namespace tk
