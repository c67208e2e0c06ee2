#include "toolkit/forms/timer.h"

namespace tk {

Timer::Timer(QObject* parent, int intervalMs)
    : QTimer(parent)
{
    setInterval(intervalMs);
    start();
}

} // namespace tk
