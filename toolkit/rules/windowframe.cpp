/*
 * Picks the frame Qt draws on Wayland from the requested decoration, or else the desktop list, and
 * takes that frame's shadow off reported margins.
 */
#include "toolkit/rules/windowframe.h"

#include "toolkit/rules/windowsystem.h"

#include <algorithm>

namespace tk {

FrameDrawer waylandFrameDrawer(const std::string& requestedDecoration, const std::string& currentDesktop,
                               bool adwaitaInstalled)
{
    // A request that is set settles it and the desktop is not consulted: "bradient" on GNOME gives
    // QtPlain.
    if (!requestedDecoration.empty())
        return adwaitaInstalled && desktopListNames(requestedDecoration, "adwaita") ? FrameDrawer::QtAdwaita
                                                                                    : FrameDrawer::QtPlain;
    return adwaitaInstalled && desktopListNames(currentDesktop, "GNOME") ? FrameDrawer::QtAdwaita
                                                                         : FrameDrawer::QtPlain;
}

FrameMargins visibleFrame(const FrameMargins& reported, FrameDrawer drawer)
{
    if (drawer != FrameDrawer::QtAdwaita)
        return reported;
    // A side of exactly 10 counts as shadowless, so margins that do get reduced stay at least 1.
    if (std::min({reported.left, reported.right, reported.bottom}) <= adwaitaShadow || reported.top <= adwaitaShadow)
        return reported;
    return {reported.left - adwaitaShadow, reported.top - adwaitaShadow, reported.right - adwaitaShadow,
            reported.bottom - adwaitaShadow};
}

} // namespace tk
