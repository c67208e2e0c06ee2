#include "toolkit/forms/opener.h"

#include "toolkit/forms/application.h"
#include "toolkit/forms/modalkeyboard.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#if TRIO_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <vector>

namespace tk {
namespace {

// Oldest first.
std::vector<QWidget*>& modalWindows()
{
    static std::vector<QWidget*> windows;
    return windows;
}

// Makes `window` transient for `opener`, or for nothing when null.
void setOpener(QWidget* window, QWidget* opener)
{
    window->winId();
    QWindow* handle = window->windowHandle();
    QWindow* parent = opener && opener != window ? opener->window()->windowHandle() : nullptr;
    if (handle && handle != parent)
        handle->setTransientParent(parent);
}

// The window a window shown now opens above: the newest modal window still up, or
// else the main form when it is up; null when neither is.
QWidget* openingWindow()
{
    const std::vector<QWidget*>& modal = modalWindows();
    // A modal window closed while a later one waits to come up (the shutter dialog
    // closed during its animation) no longer holds anything up.
    const auto up = std::find_if(modal.rbegin(), modal.rend(), [](QWidget* w) { return w->isVisible(); });
    if (up != modal.rend())
        return *up;
    const Application* app = Application::current();
    Form* main = app ? app->mainForm() : nullptr;
    return main && main->isVisible() ? main : nullptr;
}

} // namespace

ModalShowing::ModalShowing(QWidget* window)
    : window_(window)
{
    setOpener(window, openingWindow());
    modalWindows().push_back(window);
    keepKeyboardWithModalWindow();
}

ModalShowing::~ModalShowing()
{
    std::vector<QWidget*>& modal = modalWindows();
    modal.erase(std::remove(modal.begin(), modal.end(), window_), modal.end());
}

void announceOpener(QWidget* window)
{
#if TRIO_HAVE_XCB
    // Qt's X11 plugin writes WM_TRANSIENT_FOR for dialogs alone, and deletes it from a
    // plain window each time it maps it; a borderless window shown above another
    // (a progress window, a full-screen picture) needs it too, or the window manager
    // may keep the opener's other dialogs above it.
    const QWindow* handle = window->windowHandle();
    const QWindow* parent = handle ? handle->transientParent() : nullptr;
    if (!parent || handle->type() != Qt::Window)
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    const auto parentId = static_cast<xcb_window_t>(parent->winId());
    xcb_change_property(x11->connection(), XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(handle->winId()),
                        XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1, &parentId);
    xcb_flush(x11->connection());
#else
    (void)window;
#endif
}

} // namespace tk
