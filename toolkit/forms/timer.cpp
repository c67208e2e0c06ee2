#include "toolkit/forms/timer.h"

namespace tk {

Timer::Timer(QObject* parent, int intervalMs)
    : QTimer(parent)
{
    setInterval(intervalMs);
    start();
}

Timer::Timer(QObject* form, const char* name, int intervalMs)
    : Timer(form, intervalMs)
{
    setObjectName(QString::fromLatin1(name));
}

} // namespace tk
