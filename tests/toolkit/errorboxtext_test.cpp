/*
 * Runs tk::errorBoxText over a table of messages: a full stop is added only where the last
 * character sorts after one, so an empty text and one that already ends in a full stop stay as
 * they are.
 */
#include "toolkit/rules/errorboxtext.h"

#include <gtest/gtest.h>

namespace {

struct ErrorTextCase {
    const char* message;
    const char* shown;
};

class ErrorBoxText : public testing::TestWithParam<ErrorTextCase> {};

TEST_P(ErrorBoxText, getsAFullStopOnlyWhenItsLastCharacterSortsAfterOne)
{
    EXPECT_EQ(tk::errorBoxText(GetParam().message), GetParam().shown);
}

// In code order '-', '.' and '/' are neighbours (2D, 2E, 2F), so "Dash-", "Done." and "Path /" pin
// down the exact boundary.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxText,
                         testing::Values(ErrorTextCase{"Cannot open AVI", "Cannot open AVI."},
                                         ErrorTextCase{"Done.", "Done."}, ErrorTextCase{"Stop!", "Stop!"},
                                         ErrorTextCase{"What?", "What?."},
                                         ErrorTextCase{"List index out of bounds (5)", "List index out of bounds (5)"},
                                         ErrorTextCase{"Wait...", "Wait..."}, ErrorTextCase{"Path /", "Path /."},
                                         ErrorTextCase{"Count 0", "Count 0."}, ErrorTextCase{"Dash-", "Dash-"},
                                         ErrorTextCase{"Año", "Año."}, ErrorTextCase{"", ""}));

} // namespace
