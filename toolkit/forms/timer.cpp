#include "toolkit/forms/timer.h"

#include <QEvent>
#include <QWidget>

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

void Timer::runWhileShown(QWidget* window)
{
    window_ = window;
    window->installEventFilter(this);
    if (window->isVisible())
        start();
    else
        stop();
}

bool Timer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_) {
        // Minimising sends Hide and restoring Show too, but a minimised window is only
        // out of sight: its timer runs on, and its restoring does not start it anew.
        if (event->type() == QEvent::Show && !isActive())
            start();
        else if (event->type() == QEvent::Hide && window_->isHidden())
            stop();
    }
    return QTimer::eventFilter(watched, event);
}

} // namespace tk
