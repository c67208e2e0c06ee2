/*
 * Handlers run inside one try block: standard exceptions show their UTF-8 what() text, others a
 * fixed message.
 */
#include "toolkit/guard.h"

#include "toolkit/messagebox.h"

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
