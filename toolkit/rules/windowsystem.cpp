/*
 * Chooses between X11 and Qt's own pick from the session's facts, matching desktop names entry by
 * entry in a colon-separated list.
 */
#include "toolkit/rules/windowsystem.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace tk {
namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        // std::tolower is undefined for negative values other than EOF, which a plain char can
        // hold, hence the casts.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

bool desktopListNames(const std::string& list, const std::string& name)
{
    std::string_view rest = list;
    while (true) {
        const std::size_t colon = rest.find(':');
        // With no colon left, substr takes the whole rest: "ubuntu:GNOME" tries "ubuntu", drops 7
        // characters, then tries "GNOME".
        if (equalIgnoringCase(rest.substr(0, colon), name))
            return true;
        if (colon == std::string_view::npos)
            return false;
        rest.remove_prefix(colon + 1);
    }
}

WindowSystem chooseWindowSystem(const SessionFacts& session)
{
    const bool gnomeOnWayland = session.wayland && desktopListNames(session.currentDesktop, "GNOME");
    if (gnomeOnWayland && session.x11 && !session.platformChosen && !session.desktopStyleDecoration)
        return WindowSystem::X11;
    return WindowSystem::QtDefault;
}

} // namespace tk
