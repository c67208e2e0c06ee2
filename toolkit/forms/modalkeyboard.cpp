#include "toolkit/forms/modalkeyboard.h"

#include "toolkit/rules/modalkeyboard.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace tk {
namespace {

// Opened above `modal`, directly or through other windows: a window it does not block.
bool opensAbove(const QWindow* window, const QWindow* modal)
{
    for (const QWindow* w = window; w; w = w->transientParent()) {
        if (w == modal)
            return true;
    }
    return false;
}

ActiveWindow whatIsActive(const QWindow* active, const QWindow* modal)
{
    if (!active)
        return ActiveWindow::Other;
    if (active == modal)
        return ActiveWindow::TheModal;
    const bool popup = active->type() == Qt::Popup || active->type() == Qt::ToolTip;
    if (popup || opensAbove(active, modal))
        return ActiveWindow::Other;
    // An application-modal window blocks every other; a window-modal one its openers.
    const bool blocked = modal->modality() == Qt::ApplicationModal || opensAbove(modal, active);
    return blocked ? ActiveWindow::Blocked : ActiveWindow::Other;
}

// Lives as long as the application.
class ActivationWatch : public QObject {
public:
    ActivationWatch()
        : QObject(qGuiApp)
    {
        clock_.start();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::activeChanged);
    }
    void modalShown() { rule_.modalShown(); }

private:
    void activeChanged(QWindow* active)
    {
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || !modal->isVisible())
            return;
        if (!rule_.activeChanged(whatIsActive(active, modal), clock_.elapsed()))
            return;
        // Once Qt has finished with this activation. On X11 Qt sends the window manager
        // _NET_ACTIVE_WINDOW as the application (source indication 1) with the time of
        // the click; on Wayland it asks through xdg_activation_v1 where the compositor
        // has it.
        QMetaObject::invokeMethod(
            this,
            [target = QPointer<QWindow>(modal)] {
                if (target && target->isVisible() && target == QGuiApplication::modalWindow())
                    target->requestActivate();
            },
            Qt::QueuedConnection);
    }

    QElapsedTimer clock_;
    ModalKeyboard rule_;
};

} // namespace

void keepKeyboardWithModalWindow()
{
    static QPointer<ActivationWatch> watch;
    if (!watch)
        watch = new ActivationWatch;
    watch->modalShown();
}

} // namespace tk
