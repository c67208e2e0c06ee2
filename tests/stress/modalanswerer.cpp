/*
 * Answers modal windows from within their own event loop, while the code that opened them waits.
 * An application-wide filter notes the windows shown, and a zero-interval timer passes the active
 * modal one to the callback.
 */
#include "tests/stress/modalanswerer.h"

#include "toolkit/forms/form.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace stress {

ModalAnswerer::ModalAnswerer(std::function<void(QWidget* window)> answer)
    : answer_(std::move(answer))
{
    qApp->installEventFilter(this);
    poll_.setInterval(0);
    connect(&poll_, &QTimer::timeout, this, &ModalAnswerer::answerShownModal);
    poll_.start();
}

ModalAnswerer::~ModalAnswerer()
{
    qApp->removeEventFilter(this);
}

bool ModalAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow())
            shown_.emplace_back(widget);
    }
    return false;
}

void ModalAnswerer::answerShownModal()
{
    QWidget* top = QApplication::activeModalWidget();
    if (!top || !top->isVisible())
        return;
    // Not running modally yet: it stays in the list for a later tick.
    if (auto* form = qobject_cast<tk::Form*>(top); form && !form->isShowingModal())
        return;
    const auto showing = std::find(shown_.begin(), shown_.end(), top);
    if (showing == shown_.end())
        return;
    // Removed before the answer, which may show further windows and so change the list; each
    // showing is answered once.
    shown_.erase(showing);
    answer_(top);
}

} // namespace stress
