#pragma once
// The part of a window's frame that a user sees, from the margins the window system
// reports for it.

#include <string>

namespace tk {

struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const FrameMargins&) const = default;
};

enum class FrameDrawer {
    // The window manager (X11) or the platform (Windows): the margins are the frame.
    WindowManager,
    // Qt's Adwaita-style frame on Wayland, drawn inside the window's own surface with a
    // soft shadow around it.
    QtAdwaita,
    // Any other frame Qt draws on Wayland ("bradient"), without a shadow; or none, where
    // the compositor frames the window and Qt reports no margins.
    QtPlain,
};

// The shadow Qt's Adwaita-style frame draws on each side of a window in its normal
// state; a maximised or tiled window has none.
inline constexpr int adwaitaShadow = 10;

// Which frame Qt draws for a Wayland window: the plugin QT_WAYLAND_DECORATION names, or
// else the one Qt picks by itself, the Adwaita-style one on GNOME where it is installed.
FrameDrawer waylandFrameDrawer(const std::string& requestedDecoration, const std::string& currentDesktop,
                               bool adwaitaInstalled);

// The frame without its shadow. The shadow is there only while every side but the title
// bar's is wider than it, which a maximised or tiled window's sides never are.
FrameMargins visibleFrame(const FrameMargins& reported, FrameDrawer drawer);

} // namespace tk
