/*
 * Checks the rules that keep a window's title from being cut by its frame. The desktop's name
 * picks a kind of title bar, that kind and the resizable flag give the room the frame needs beside
 * the title, and the content is widened when title and room together need more. A title's width
 * depends on its font, so the reading of GTK and KDE font texts, the default fonts and the
 * shortcut that skips measuring are checked too.
 */
#include "toolkit/rules/titlebar.h"

#include <gtest/gtest.h>

namespace {

using tk::FontChoice;
using tk::TitleBarKind;

TEST(TitleBar, isKnownFromTheDesktopsName)
{
    EXPECT_EQ(tk::titleBarOf("GNOME"), TitleBarKind::Gnome);
    // The name is a colon-separated list in which one entry equal to GNOME is enough;
    // GNOME-Flashback below is a different entry, so a substring match would be wrong.
    EXPECT_EQ(tk::titleBarOf("ubuntu:GNOME"), TitleBarKind::Gnome);
    EXPECT_EQ(tk::titleBarOf("KDE"), TitleBarKind::Plasma);
    EXPECT_EQ(tk::titleBarOf("GNOME-Flashback"), TitleBarKind::Other);
    EXPECT_EQ(tk::titleBarOf(""), TitleBarKind::Other);
}

struct WidthCase {
    const char* name;
    TitleBarKind frame;
    bool resizable;
    int contentWidth;
    int titleTextWidth;
    // The larger of contentWidth and titleTextWidth plus the frame's room, except that an empty
    // title asks for no room: 113 plus 84 gives 197 on GNOME, while NoTitle stays at 120 although
    // Plasma's room alone is 128.
    int expected;
};

class WidthForTitle : public testing::TestWithParam<WidthCase> {};

TEST_P(WidthForTitle, growsOnlyWhereTheFrameWouldCutTheTitle)
{
    const WidthCase& c = GetParam();
    // The resizable flag matters because a maximise button takes room: the Plasma cases work out
    // to 128 without it and 192 with it.
    EXPECT_EQ(tk::widthForTitle(c.contentWidth, c.titleTextWidth, tk::titleBarRoomOf(c.frame, c.resizable)),
              c.expected);
}

// The shutter dialog's "Tomando foto....": 113 pixels in Cantarell 11 bold, cut by
// mutter 48 at 188 and whole at 194; 100 in Noto Sans 10, cut by Breeze 6.3 at 198.
// Breeze 5.27 keeps a title centred: "Barnyx", 46 pixels, whole from 170.
INSTANTIATE_TEST_SUITE_P(
    Frames, WidthForTitle,
    testing::Values(WidthCase{"GnomeCutsTheShutterTitle", TitleBarKind::Gnome, false, 188, 113, 197},
                    WidthCase{"BreezeCutsTheShutterTitle", TitleBarKind::Plasma, false, 188, 100, 228},
                    WidthCase{"BreezeCentresAShortTitle", TitleBarKind::Plasma, false, 148, 46, 174},
                    WidthCase{"BreezeWithMaximiseNeedsMore", TitleBarKind::Plasma, true, 188, 100, 292},
                    WidthCase{"WideEnoughStays", TitleBarKind::Gnome, false, 398, 40, 398},
                    WidthCase{"UnknownFrameLeavesRoomForThreeButtonsEachSide", TitleBarKind::Other, false, 100, 60,
                              60 + tk::titleBarRoom},
                    WidthCase{"NoTitle", TitleBarKind::Plasma, false, 120, 0, 120}),
    [](const testing::TestParamInfo<WidthCase>& info) { return info.param.name; });

struct FontCase {
    const char* text;
    std::optional<FontChoice> expected;
};

class GtkTitleFont : public testing::TestWithParam<FontCase> {};

TEST_P(GtkTitleFont, readsFamilyAndSizeAndDrawsBold)
{
    EXPECT_EQ(tk::gtkTitleFont(GetParam().text), GetParam().expected) << GetParam().text;
}

// Style words between family and size are dropped, and bold is set whatever they say. With them
// gone "Bold 11" has no family left and is refused, as are a missing size and a size of 0.
INSTANTIATE_TEST_SUITE_P(Names, GtkTitleFont,
                         testing::Values(FontCase{"Cantarell 11", FontChoice{"Cantarell", 11, true}},
                                         FontCase{"Noto Sans Bold Italic 10.5", FontChoice{"Noto Sans", 10.5, true}},
                                         FontCase{"DejaVu Sans Condensed 9", FontChoice{"DejaVu Sans", 9, true}},
                                         FontCase{"Cantarell", std::nullopt}, FontCase{"11", std::nullopt},
                                         FontCase{"Bold 11", std::nullopt}, FontCase{"", std::nullopt},
                                         FontCase{"Cantarell 0", std::nullopt}));

class KdeTitleFont : public testing::TestWithParam<FontCase> {};

// The first field is the family, the second the size, the fifth the weight. Weight 75 on Qt 5's
// scale and 700 on Qt 6's both mean bold, 50 and 400 do not; a text that stops after the size,
// such as "Hack,10", counts as not bold.
TEST_P(KdeTitleFont, readsQtsFontTextOfEitherScale)
{
    EXPECT_EQ(tk::kdeTitleFont(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, KdeTitleFont,
    testing::Values(FontCase{"Noto Sans,10,-1,5,400,0,0,0,0,0,0,0,0,0,0,1", FontChoice{"Noto Sans", 10, false}},
                    FontCase{"Noto Sans,11,-1,5,700,0,0,0,0,0,0,0,0,0,0,1,Bold", FontChoice{"Noto Sans", 11, true}},
                    FontCase{"Oxygen,9,-1,5,75,0,0,0,0,0", FontChoice{"Oxygen", 9, true}},
                    FontCase{"Oxygen,9,-1,5,50,0,0,0,0,0", FontChoice{"Oxygen", 9, false}},
                    FontCase{"Hack,10", FontChoice{"Hack", 10, false}}, FontCase{"Noto Sans", std::nullopt},
                    FontCase{",10,-1,5,400", std::nullopt}, FontCase{"Noto Sans,ten", std::nullopt}));

TEST(TitleBar, aTitleIsMeasuredUnlessItFitsAtAnEmAndAHalfACharacter)
{
    // Tilora's title beside GNOME's room in its 420 pixels; the shutter's in its 188.
    EXPECT_TRUE(tk::titleFitsUnmeasured(420, 6, 14.7, 84));
    EXPECT_FALSE(tk::titleFitsUnmeasured(188, 16, 14.7, 84));
    // Just at the edge, and just past it.
    EXPECT_TRUE(tk::titleFitsUnmeasured(114, 2, 10, 84));
    // Two characters at 15 pixels plus the room of 84 make exactly 114, so 113 is one short.
    EXPECT_FALSE(tk::titleFitsUnmeasured(113, 2, 10, 84));
    // A font of unknown size is always measured.
    EXPECT_FALSE(tk::titleFitsUnmeasured(420, 6, 0, 84));
    EXPECT_FALSE(tk::titleFitsUnmeasured(420, 6, -1, 84));
}

TEST(TitleBar, desktopsDefaultTitleFonts)
{
    // The parentheses keep the preprocessor from splitting the braced FontChoice at its commas.
    EXPECT_EQ(tk::defaultTitleFont(TitleBarKind::Gnome), (FontChoice{"Cantarell", 11, true}));
    EXPECT_EQ(tk::defaultTitleFont(TitleBarKind::Plasma), (FontChoice{"Noto Sans", 10, false}));
    EXPECT_EQ(tk::defaultTitleFont(TitleBarKind::Other), std::nullopt);
}

} // namespace
