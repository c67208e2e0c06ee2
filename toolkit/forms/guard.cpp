/*
 * One catch point for handlers: a std::exception shows its what() text read as UTF-8, anything
 * else a fixed message.
 */
#include "toolkit/forms/guard.h"

#include "toolkit/forms/messagebox.h"

namespace tk {

void guarded(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown failure"));
    }
}

} // namespace tk
