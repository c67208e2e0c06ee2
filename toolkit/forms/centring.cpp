/*
 * Places a window so that its visible frame, not just its client area, is centred in the screen's
 * available area. A first pass may have to use the remembered frame, which all windows share; move
 * and resize events then lead to a second pass if the real frame turns out different.
 */
#include "toolkit/forms/centring.h"

#include "toolkit/forms/platformstart.h"
#include "toolkit/rules/windowframe.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace tk {
namespace {

QMargins& lastFrame()
{
    static QMargins frame;
    return frame;
}

bool hasFrame(const QWidget* window)
{
    return !window->windowFlags().testFlag(Qt::FramelessWindowHint);
}

FrameDrawer frameDrawer()
{
    // Worked out once, at the first call, so the QGuiApplication must exist by then.
    static const FrameDrawer drawer =
        QGuiApplication::platformName().startsWith(QLatin1String("wayland"))
            ? waylandFrameDrawer(qEnvironmentVariable("QT_WAYLAND_DECORATION").toStdString(),
                                 qEnvironmentVariable("XDG_CURRENT_DESKTOP").toStdString(), hasDesktopStyleDecoration())
            : FrameDrawer::WindowManager;
    return drawer;
}

QMargins visibleMargins(const QMargins& reported)
{
    const FrameMargins frame =
        visibleFrame({reported.left(), reported.top(), reported.right(), reported.bottom()}, frameDrawer());
    return {frame.left, frame.top, frame.right, frame.bottom};
}

} // namespace

QMargins learnFrame(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle && window->isVisible() ? visibleMargins(handle->frameMargins()) : QMargins();
    // An unknown frame or a frameless window must not overwrite the remembered one.
    if (!frame.isNull() && hasFrame(window))
        lastFrame() = frame;
    return frame;
}

void ScreenCentring::centre(QWidget* window)
{
    const QScreen* where = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!where)
        return;
    QMargins frame = learnFrame(window);
    checkPending_ = frame.isNull() && hasFrame(window);
    if (checkPending_)
        frame = lastFrame();
    assumed_ = frame;
    // With a frame of 4 left, 24 top, 4 right and 4 bottom, a 300 by 200 window counts as 308 by
    // 228.
    QRect place = window->geometry().marginsAdded(frame);
    place.moveCenter(where->availableGeometry().center());
    // The client area's place, not the frame's: Qt sets it anew (with static gravity)
    // as it maps a window, and a frame position it has not yet met would give way to
    // it at the first showing.
    window->setGeometry(QRect(place.topLeft() + QPoint(frame.left(), frame.top()), window->size()));
}

void ScreenCentring::frameMayBeKnown(QWidget* window)
{
    if (!checkPending_ || !window->isVisible())
        return;
    const QMargins frame = learnFrame(window);
    if (frame.isNull())
        return;
    // Cleared even when the assumed frame was right, so that a later frame change does not pull a
    // window the user has moved back to the centre.
    checkPending_ = false;
    if (frame != assumed_)
        centre(window);
}

} // namespace tk
