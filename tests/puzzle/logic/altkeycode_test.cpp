/*
 * Drives AltKeyCode with key-downs and compares the five-character text it holds and whether it
 * counts as revealed. The first test feeds each row of a table to a new object, so no row depends
 * on another. The expected text has one place per letter of TENTH, with a space where nothing is
 * filled in yet. The second test covers the state before the first key and after Clear.
 */
#include "puzzle/altkeycode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Stroke {
    char key;
    // Goes to KeyDown as its second argument. The table expects a stroke with false to leave the
    // text as it is, even for a letter of the code.
    bool altOnly;
};

// Passed as the key for Alt on its own. It wipes what was typed, so T, E, Alt, N, H ends with only
// the last two letters in place.
constexpr char AltItself = '\0';

struct KeyCodeCase {
    const char* name;
    std::vector<Stroke> strokes;
    const char* text;
    bool revealed;
};

// Each case starts from a fresh press of Alt, whose own key-down comes first.
TEST(AltKeyCode, fillsUnderOneAltAndRevealsOnlyTheWholeCode)
{
    const KeyCodeCase cases[] = {
        {"TENH", {{'T', true}, {'E', true}, {'N', true}, {'H', true}}, "TENTH", true},
        {"NHTE", {{'N', true}, {'H', true}, {'T', true}, {'E', true}}, "TENTH", true},
        {"RepeatedLetters", {{'H', true}, {'H', true}, {'E', true}, {'N', true}, {'T', true}}, "TENTH", true},
        {"WithoutT", {{'E', true}, {'N', true}, {'H', true}}, " EN H", false},
        {"OneTFillsBothPlaces", {{'T', true}}, "T  T ", false},
        {"AltPressedAgain", {{'T', true}, {'E', true}, {AltItself, true}, {'N', true}, {'H', true}}, "  N H", false},
        {"OtherLetterBetween", {{'T', true}, {'E', true}, {'X', true}, {'N', true}, {'H', true}}, "  N H", false},
        {"DigitClears", {{'T', true}, {'E', true}, {'N', true}, {'H', true}, {'1', true}}, "     ", false},
        {"NotAltOnlyNeitherFillsNorClears",
         {{'T', true}, {'E', true}, {'N', true}, {'X', false}, {'H', false}},
         "TENT ",
         false},
        {"NotAltOnlyLeavesTheRest", {{'T', true}, {'E', true}, {'X', false}, {'N', true}, {'H', true}}, "TENTH", true},
        {"PlainLetters", {{'T', false}, {'E', false}, {'N', false}, {'H', false}}, "     ", false},
        {"RevealedStaysOnACodeLetter",
         {{'T', true}, {'E', true}, {'N', true}, {'H', true}, {'N', true}},
         "TENTH",
         true},
        {"RevealedHidesOnAlt", {{'T', true}, {'E', true}, {'N', true}, {'H', true}, {AltItself, true}}, "     ", false},
        {"LowerCaseIsAnotherKey", {{'t', true}}, "     ", false},
    };
    for (const KeyCodeCase& c : cases) {
        AltKeyCode code;
        code.KeyDown(AltItself, true);
        for (const Stroke& stroke : c.strokes)
            code.KeyDown(stroke.key, stroke.altOnly);
        EXPECT_EQ(code.Text(), c.text) << c.name;
        EXPECT_EQ(code.Revealed(), c.revealed) << c.name;
    }
}

TEST(AltKeyCode, startsAndClearsAsFiveSpaces)
{
    AltKeyCode code;
    EXPECT_EQ(code.Text(), "     ");
    // No Alt key-down is needed first, since a new object has nothing to wipe.
    for (const char key : std::string("TENH"))
        code.KeyDown(key, true);
    // The code has to be revealed here, or the checks after Clear would prove nothing.
    ASSERT_TRUE(code.Revealed());
    code.Clear();
    EXPECT_EQ(code.Text(), "     ");
    EXPECT_FALSE(code.Revealed());
}

} // namespace
