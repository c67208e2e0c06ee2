#include "toolkit/rules/modalkeyboard.h"

namespace tk {

void ModalKeyboard::modalShown()
{
    modalHadIt_ = true;
    lastRequestMs_ = std::numeric_limits<std::int64_t>::min() / 2;
}

bool ModalKeyboard::activeChanged(ActiveWindow what, std::int64_t nowMs)
{
    switch (what) {
    case ActiveWindow::TheModal:
        modalHadIt_ = true;
        return false;
    case ActiveWindow::Blocked:
        if (!modalHadIt_ || nowMs - lastRequestMs_ < settleMs)
            return false;
        modalHadIt_ = false;
        lastRequestMs_ = nowMs;
        return true;
    case ActiveWindow::Other:
        break;
    }
    return false;
}

} // namespace tk
