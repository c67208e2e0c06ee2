/*
 * Checks two rules: who draws a window's frame, and how much of that frame is seen. The first
 * picks the drawer from the user's request, the desktop's name and whether the Adwaita plugin is
 * installed. The second takes a drawer with the margins reported for the window and strips the
 * invisible shadow, so both tables speak in the same FrameDrawer values.
 */
#include "toolkit/rules/windowframe.h"

#include <gtest/gtest.h>

namespace {

using tk::FrameDrawer;
using tk::FrameMargins;

struct DrawerCase {
    const char* name;
    const char* requested;
    const char* desktop;
    bool adwaitaInstalled;
    FrameDrawer expected;
};

class WaylandFrameDrawer : public testing::TestWithParam<DrawerCase> {};

TEST_P(WaylandFrameDrawer, isTheOneQtLoads)
{
    const DrawerCase& c = GetParam();
    EXPECT_EQ(tk::waylandFrameDrawer(c.requested, c.desktop, c.adwaitaInstalled), c.expected);
}

// An explicit request beats the desktop and is matched in any letter case; an empty one leaves the
// choice to the desktop, where GNOME takes Adwaita and KDE does not. Either way, a plugin that is
// not installed means the plain frame.
INSTANTIATE_TEST_SUITE_P(
    Sessions, WaylandFrameDrawer,
    testing::Values(DrawerCase{"GnomeDebian13", "", "GNOME", true, FrameDrawer::QtAdwaita},
                    DrawerCase{"UbuntuGnome", "", "ubuntu:GNOME", true, FrameDrawer::QtAdwaita},
                    DrawerCase{"GnomeDebian12", "", "GNOME", false, FrameDrawer::QtPlain},
                    DrawerCase{"KdeKeepsAdwaitaOff", "", "KDE", true, FrameDrawer::QtPlain},
                    DrawerCase{"UserAsksBradientOnGnome", "bradient", "GNOME", true, FrameDrawer::QtPlain},
                    DrawerCase{"UserAsksAdwaitaOnKde", "Adwaita", "KDE", true, FrameDrawer::QtAdwaita},
                    DrawerCase{"UserAsksAdwaitaNotInstalled", "adwaita", "GNOME", false, FrameDrawer::QtPlain}),
    [](const testing::TestParamInfo<DrawerCase>& info) { return info.param.name; });

struct MarginCase {
    const char* name;
    FrameMargins reported;
    FrameDrawer drawer;
    FrameMargins visible;
};

class VisibleFrame : public testing::TestWithParam<MarginCase> {};

// The shadow comes off only for QtAdwaita, and only when it is there: {11, 48, 11, 11} less 10 a
// side is {1, 38, 1, 1}, but a tiled {1, 38, 1, 1} must stay, as subtracting again would go below
// zero. The X11 frame is just as wide, yet all of it is visible.
TEST_P(VisibleFrame, leavesOutTheShadowOnly)
{
    const MarginCase& c = GetParam();
    EXPECT_EQ(tk::visibleFrame(c.reported, c.drawer), c.visible);
}

// Qt 6.8's Adwaita frame: a 1-pixel border, a 38-pixel title bar and a 10-pixel shadow
// on each side while the window is neither maximised nor tiled.
INSTANTIATE_TEST_SUITE_P(
    Frames, VisibleFrame,
    testing::Values(MarginCase{"AdwaitaNormal", {11, 48, 11, 11}, FrameDrawer::QtAdwaita, {1, 38, 1, 1}},
                    MarginCase{"AdwaitaMaximised", {0, 38, 0, 0}, FrameDrawer::QtAdwaita, {0, 38, 0, 0}},
                    MarginCase{"AdwaitaTiled", {1, 38, 1, 1}, FrameDrawer::QtAdwaita, {1, 38, 1, 1}},
                    MarginCase{"AdwaitaNotYetFramed", {0, 0, 0, 0}, FrameDrawer::QtAdwaita, {0, 0, 0, 0}},
                    MarginCase{"BradientHasNoShadow", {3, 30, 3, 3}, FrameDrawer::QtPlain, {3, 30, 3, 3}},
                    MarginCase{
                        "WideX11FrameIsAllFrame", {12, 48, 12, 12}, FrameDrawer::WindowManager, {12, 48, 12, 12}},
                    MarginCase{"CompositorFramesIt", {0, 0, 0, 0}, FrameDrawer::QtPlain, {0, 0, 0, 0}}),
    [](const testing::TestParamInfo<MarginCase>& info) { return info.param.name; });

} // namespace
