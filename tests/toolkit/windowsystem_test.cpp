/*
 * Checks the choice between asking for X11 and leaving Qt its default, made from a few facts about
 * the session. Each row that expects QtDefault breaks just one condition of the switch to X11, so
 * a failing row points to the condition that was lost.
 */
#include "toolkit/rules/windowsystem.h"

#include <gtest/gtest.h>

namespace {

using tk::SessionFacts;
using tk::WindowSystem;

struct SessionCase {
    const char* name;
    // The rows below fill this by position, and four of the five values are flags, so reordering
    // the members of SessionFacts would still compile and quietly swap their meaning.
    SessionFacts session;
    WindowSystem expected;
};

class ChooseWindowSystem : public testing::TestWithParam<SessionCase> {};

TEST_P(ChooseWindowSystem, leavesWaylandOnlyForGnomeWithoutADesktopStyleFrame)
{
    // X11 needs all of these: a Wayland session, X11 available as well, no platform chosen
    // already, a GNOME entry in the desktop list in any letter case, and no desktop-style
    // decoration.
    EXPECT_EQ(tk::chooseWindowSystem(GetParam().session), GetParam().expected);
}

// wayland, x11, platformChosen, currentDesktop, desktopStyleDecoration
INSTANTIATE_TEST_SUITE_P(
    Sessions, ChooseWindowSystem,
    testing::Values(
        SessionCase{"GnomeWaylandDebian12", {true, true, false, "GNOME", false}, WindowSystem::X11},
        SessionCase{"UbuntuGnomeWayland", {true, true, false, "ubuntu:GNOME", false}, WindowSystem::X11},
        SessionCase{"GnomeClassicWayland", {true, true, false, "GNOME-Classic:GNOME", false}, WindowSystem::X11},
        SessionCase{"GnomeWithAdwaitaPlugin", {true, true, false, "GNOME", true}, WindowSystem::QtDefault},
        SessionCase{"GnomeWithoutXWayland", {true, false, false, "GNOME", false}, WindowSystem::QtDefault},
        SessionCase{"UserChosePlatform", {true, true, true, "GNOME", false}, WindowSystem::QtDefault},
        SessionCase{"KdeWayland", {true, true, false, "KDE", false}, WindowSystem::QtDefault},
        SessionCase{"GnomeOnX11", {false, true, false, "GNOME", false}, WindowSystem::QtDefault},
        SessionCase{
            "ANameThatOnlyContainsGnome", {true, true, false, "GNOME-Flashback", false}, WindowSystem::QtDefault},
        SessionCase{"NoDesktopNamed", {true, true, false, "", false}, WindowSystem::QtDefault},
        SessionCase{"LowerCaseName", {true, true, false, "gnome", false}, WindowSystem::X11}),
    [](const testing::TestParamInfo<SessionCase>& info) { return info.param.name; });

} // namespace
