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

#include <cstdint>
#include <cstdlib>
#include <cstring>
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
// themselves tell where the focus went; and the presses Qt drops on a blocked window
// tell of the user's clicks there.
class X11FocusEvents : public QAbstractNativeEventFilter {
public:
    X11FocusEvents(std::function<void(QWindow*)> focusIn, std::function<void(QWindow*)> pressed)
        : focusIn_(std::move(focusIn))
        , pressed_(std::move(pressed))
    {
        // Qt takes the pointer's events from the input extension where the server has it.
        static const char name[] = "XInputExtension";
        xcb_connection_t* connection = x11Connection();
        std::unique_ptr<xcb_query_extension_reply_t, decltype(&std::free)> input(
            xcb_query_extension_reply(connection, xcb_query_extension(connection, sizeof name - 1, name), nullptr),
            &std::free);
        if (input && input->present)
            inputExtension_ = input->major_opcode;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override
    {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        switch (event->response_type & ~0x80) {
        case XCB_FOCUS_IN: {
            const auto* focus = reinterpret_cast<const xcb_focus_in_event_t*>(event);
            // A keyboard grab's end gives back what was there; the pointer's and a
            // child's focus are no change of window.
            const bool grab = focus->mode == XCB_NOTIFY_MODE_GRAB || focus->mode == XCB_NOTIFY_MODE_UNGRAB;
            const bool window =
                focus->detail != XCB_NOTIFY_DETAIL_POINTER && focus->detail != XCB_NOTIFY_DETAIL_INFERIOR;
            if (!grab && window) {
                if (QWindow* focused = windowWithId(focus->event))
                    focusIn_(focused);
            }
            break;
        }
        case XCB_BUTTON_PRESS:
        case XCB_KEY_PRESS:
            // Both events keep their window in the same place.
            if (QWindow* target = windowWithId(reinterpret_cast<const xcb_button_press_event_t*>(event)->event))
                pressed_(target);
            break;
        case XCB_GE_GENERIC:
            if (QWindow* target = inputButtonPressWindow(reinterpret_cast<const xcb_ge_generic_event_t*>(event)))
                pressed_(target);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // The window of the input extension's button press (XI_ButtonPress, 4): its event
    // window lies at byte 24, after the type, extension, sequence, length, event type,
    // device, time, detail and root.
    QWindow* inputButtonPressWindow(const xcb_ge_generic_event_t* event) const
    {
        if (inputExtension_ < 0 || event->extension != inputExtension_ || event->event_type != 4)
            return nullptr;
        std::uint32_t window = 0;
        std::memcpy(&window, reinterpret_cast<const char*>(event) + 24, sizeof window);
        return windowWithId(window);
    }

    std::function<void(QWindow*)> focusIn_;
    std::function<void(QWindow*)> pressed_;
    int inputExtension_ = -1;
};

// The program's window that holds the X focus, if one does.
QWindow* x11FocusHolder()
{
    xcb_connection_t* connection = x11Connection();
    if (!connection)
        return nullptr;
    std::unique_ptr<xcb_get_input_focus_reply_t, decltype(&std::free)> focus(
        xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr), &std::free);
    return focus ? windowWithId(focus->focus) : nullptr;
}

// A program that holds the focus may hand it to another window of its own (ICCCM
// 4.1.7); the window manager then counts that window as the active one.
void handFocusOn(QWindow* target)
{
    QWindow* holder = x11FocusHolder();
    if (!holder || holder == target)
        return;
    xcb_set_input_focus(x11Connection(), XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(target->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(x11Connection());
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
            x11Focus_ = std::make_unique<X11FocusEvents>([this](QWindow* focused) { activeChanged(focused); },
                                                         [this](QWindow* target) { pressed(target); });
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
        if (modal && modal->isVisible() && rule_.activeChanged(whatIsActive(active, modal), clock_.elapsed()))
            askBack(modal);
    }

#if TRIO_HAVE_XCB
    void pressed(QWindow* target)
    {
        QWindow* modal = QGuiApplication::modalWindow();
        if (!modal || !modal->isVisible() || whatIsActive(target, modal) != ActiveWindow::Blocked)
            return;
        QWindow* holder = x11FocusHolder();
        const bool focusBehind = holder && whatIsActive(holder, modal) == ActiveWindow::Blocked;
        if (rule_.pressedOnBlocked(clock_.elapsed(), focusBehind))
            askBack(modal);
    }
#endif

    void askBack(QWindow* modal)
    {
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
