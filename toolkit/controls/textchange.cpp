/*
 * Registers one event type on first use and sends it synchronously: watchers have seen it before
 * tellTextChange() returns.
 */
#include "toolkit/controls/textchange.h"

#include <QCoreApplication>
#include <QWidget>

namespace tk {

QEvent::Type textChangeEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void tellTextChange(QWidget* control)
{
    QEvent event(textChangeEventType());
    QCoreApplication::sendEvent(control, &event);
}

} // namespace tk
