#pragma once
// Which window system a program starts on, decided from the session it finds before
// any window exists.

#include <string>

namespace tk {

struct SessionFacts {
    // WAYLAND_DISPLAY and DISPLAY are set.
    bool wayland = false;
    bool x11 = false;
    // QT_QPA_PLATFORM names a platform: the user's choice stands.
    bool platformChosen = false;
    // XDG_CURRENT_DESKTOP as it stands: a colon-separated list of names.
    std::string currentDesktop;
    // Qt has a decoration plugin that draws a frame in the desktop's own style.
    bool desktopStyleDecoration = false;
};

enum class WindowSystem {
    // Whatever Qt picks by itself.
    QtDefault,
    // X11 through the desktop's XWayland, whose window manager draws the frames.
    X11,
};

// GNOME's compositor draws no frames for Wayland clients, and the frame Qt then draws
// by itself without a desktop-style plugin hides short titles under its buttons and
// offers maximise on fixed-size windows. Through XWayland the compositor frames the
// windows as every other on the desktop. KDE's compositor frames Wayland windows
// itself, so nothing is gained there by leaving Wayland.
WindowSystem chooseWindowSystem(const SessionFacts& session);

// One of the names in a colon-separated XDG_CURRENT_DESKTOP list, in any case.
bool desktopListNames(const std::string& list, const std::string& name);

} // namespace tk
