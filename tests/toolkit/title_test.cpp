/*
 * Pins down how a window title is derived from a program's path. The part after the last slash or
 * backslash counts, so dots in folder names do not matter, and a path without a file name gives an
 * empty title.
 */
#include "toolkit/rules/title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char* programPath;
    const char* title;
};

class DefaultTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitle, isTheFileNameCutAtItsFirstFullStopWithTheRestInLowerCase)
{
    EXPECT_EQ(tk::defaultTitle(GetParam().programPath), GetParam().title);
}

// The first letter keeps its case: "noext" and "q" stay lower case, while "MIXED" becomes "Mixed".
INSTANTIATE_TEST_SUITE_P(ProgramFiles, DefaultTitle,
                         testing::Values(TitleCase{"/usr/bin/BARNYX.EXE", "Barnyx"},
                                         TitleCase{"C:\\Games\\PIXORA.EXE", "Pixora"}, TitleCase{"Tilora", "Tilora"},
                                         TitleCase{"./bin/Barnyx/Barnyx", "Barnyx"},
                                         TitleCase{"/opt/x/my.game.v2.exe", "my"}, TitleCase{"/home/u/MIXED", "Mixed"},
                                         TitleCase{"/a.b/noext", "noext"}, TitleCase{"q", "q"}, TitleCase{"/bin/", ""},
                                         TitleCase{"", ""}));

} // namespace
