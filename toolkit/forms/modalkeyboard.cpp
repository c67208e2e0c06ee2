#include "toolkit/forms/modalkeyboard.h"

#include "toolkit/rules/modalkeyboard.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#if TRIO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdlib>
#include <functional>
#include <memory>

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

#if TRIO_HAVE_XCB
xcb_connection_t* x11Connection()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

QWindow* windowWithId(xcb_window_t id)
{
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->handle() && static_cast<xcb_window_t>(window->winId()) == id)
            return window;
    }
    return nullptr;
}

// Qt's X11 plugin never reports a window the modal one blocks as active: given the
// focus, it asks the window manager for the modal window and keeps its own focus window
// as it was. kwin 6 drops that request (it counts the modal window as the one it is
// activating already) and leaves the X focus on the window behind, so the focus events
// themselves tell where the focus went.
class X11FocusEvents : public QAbstractNativeEventFilter {
public:
    explicit X11FocusEvents(std::function<void(QWindow*)> focusIn)
        : focusIn_(std::move(focusIn))
    {
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & ~0x80) != XCB_FOCUS_IN)
            return false;
        const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // A keyboard grab's end gives back what was there; the pointer's and a child's
        // focus are no change of window.
        const bool grab = focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB;
        const bool window = focus->detail != XCB_NOTIFY_DETAIL_POINTER && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR;
        if (!grab && window) {
            if (QWindow* focused = windowWithId(focus->event))
                focusIn_(focused);
        }
        return false;
    }

private:
    std::function<void(QWindow*)> focusIn_;
};

// A program that holds the focus may hand it to another window of its own (ICCCM
// 4.1.7); the window manager then counts that window as the active one.
void handFocusOn(QWindow* target)
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return;
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    QWindow* holder = focus ? windowWithId(focus->focus) : nullptr;
    if (!holder || holder == target)
        return;
    xcb_set_input_focus(connection, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(target->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(connection);
}
#endif

// Lives as long as the application.
class ActivationWatch : public QObject {
public:
    ActivationWatch()
        : QObject(qGuiApp)
    {
        clock_.start();
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &ActivationWatch::activeChanged);
#if TRIO_HAVE_XCB
        if (x11Connection()) {
            x11Focus_ = std::make_unique<X11FocusEvents>([this](QWindow* focused) { activeChanged(focused); });
            qGuiApp->installNativeEventFilter(x11Focus_.get());
        }
#endif
    }
    void modalShown()
    {
        rule_.modalShown();
    }

private:
    void activeChanged(QWindow* active)
    {
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || !modal->isVisible())
            return;
        if (!rule_.activeChanged(whatIsActive(active, modal), clock_.elapsed()))
            return;
        // Once Qt has finished with this activation. Qt asks the window system: on X11
        // with _NET_ACTIVE_WINDOW as the application (source indication 1), on Wayland
        // through xdg_activation_v1 where the compositor has it.
        QMetaObject::invokeMethod(
            this,
            [target = QPointer<QWindow>(modal)] {
                if (!target || !target->isVisible() || target != QGuiApplication::modalWindow())
                    return;
                target->requestActivate();
#if TRIO_HAVE_XCB
                handFocusOn(target);
#endif
            },
            Qt::QueuedConnection);
    }

    QElapsedTimer clock_;
    ModalKeyboard rule_;
#if TRIO_HAVE_XCB
    std::unique_ptr<X11FocusEvents> x11Focus_;
#endif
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
