// The key code: Alt held with T, E, N and H reveals the solver; any other Alt-only key,
// the Alt key's own key-down included, hides it again.
#include "tests/puzzle/tilorafixture.h"

#include <QApplication>
#include <QSpinBox>
#include <QTest>

namespace {

// Feeds sequences of key-downs to the game and checks whether the solver's selector and button are
// shown. Letters pressed with Alt alone collect in a buffer kept by the main window, and the
// solver appears once all four are there, in whatever order. The table of cases covers the ways to
// fill, keep and clear that buffer. The tests after it follow the focus into the selector and
// back, and try the selector's limits.
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
// Alt's own key-down carries the Alt modifier, so it counts as an Alt-only key that is no code
// letter and starts the code afresh.
const KeyStroke AltDown{Qt::Key_Alt, Alt};

struct KeyCodeCase {
    const char* name;
    // Key-downs only. Letting Alt go and pressing it again is therefore written as a second
    // AltDown.
    std::vector<KeyStroke> strokes;
    // Whether the solver is visible after the last stroke; states in between are not checked.
    bool solverShown;
};

void PrintTo(const KeyCodeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The result becomes part of the test's name, so case names may hold only letters and digits and
// must differ from one another.
std::string CaseName(const ::testing::TestParamInfo<KeyCodeCase>& info)
{
    return info.param.name;
}

// Takes the first list by value, so extending Revealed for one case leaves the shared list as it
// is for the others.
std::vector<KeyStroke> Then(std::vector<KeyStroke> first, const std::vector<KeyStroke>& more)
{
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

const std::vector<KeyStroke> Revealed{AltDown, {Qt::Key_T, Alt}, {Qt::Key_E, Alt}, {Qt::Key_N, Alt}, {Qt::Key_H, Alt}};

} // namespace

class KeyCode : public TiloraWindows, public ::testing::WithParamInterface<KeyCodeCase> {};

TEST_P(KeyCode, ShowsTheSolverOnlyForTheWholeCodeUnderOneAlt)
{
    for (const KeyStroke& stroke : GetParam().strokes)
        keyDown(stroke);
    EXPECT_EQ(control<QWidget>(Main, "RxSpinEdit1")->isVisible(), GetParam().solverShown);
    // The selector and its button appear and vanish together, so both are held to the same
    // expectation.
    EXPECT_EQ(control<QWidget>(Main, "OvalButton3")->isVisible(), GetParam().solverShown);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a menu opened";
}

// Shift or Ctrl added to Alt makes a stroke count for nothing: it neither adds its letter nor
// clears the buffer. So T, E, N and then Shift+Alt+H stays hidden, while T, E, Shift+Alt+X, N, H
// reveals. A wrong letter under plain Alt clears instead, and after T, E, X the remaining N and H
// are not enough. Once shown, keys without Alt and repeated code letters change nothing.
INSTANTIATE_TEST_SUITE_P(
    Orders, KeyCode,
    ::testing::Values(
        KeyCodeCase{"TENH", Revealed, true},
        KeyCodeCase{"NHTE", {AltDown, {Qt::Key_N, Alt}, {Qt::Key_H, Alt}, {Qt::Key_T, Alt}, {Qt::Key_E, Alt}}, true},
        KeyCodeCase{"HENT", {AltDown, {Qt::Key_H, Alt}, {Qt::Key_E, Alt}, {Qt::Key_N, Alt}, {Qt::Key_T, Alt}}, true},
        KeyCodeCase{"TENHWithoutT", {AltDown, {Qt::Key_E, Alt}, {Qt::Key_N, Alt}, {Qt::Key_H, Alt}}, false},
        KeyCodeCase{"AltReleasedBetween",
                    {AltDown, {Qt::Key_T, Alt}, {Qt::Key_E, Alt}, AltDown, {Qt::Key_N, Alt}, {Qt::Key_H, Alt}},
                    false},
        KeyCodeCase{"OtherLetterBetween",
                    {AltDown, {Qt::Key_T, Alt}, {Qt::Key_E, Alt}, {Qt::Key_X, Alt}, {Qt::Key_N, Alt}, {Qt::Key_H, Alt}},
                    false},
        KeyCodeCase{"ShiftAltNeitherFillsNorClears",
                    {AltDown,
                     {Qt::Key_T, Alt},
                     {Qt::Key_E, Alt},
                     {Qt::Key_N, Alt},
                     {Qt::Key_X, Qt::ShiftModifier | Alt},
                     {Qt::Key_H, Qt::ShiftModifier | Alt}},
                    false},
        KeyCodeCase{"ShiftAltLeavesTheBufferForPlainAlt",
                    {AltDown,
                     {Qt::Key_T, Alt},
                     {Qt::Key_E, Alt},
                     {Qt::Key_X, Qt::ShiftModifier | Alt},
                     {Qt::Key_N, Alt},
                     {Qt::Key_H, Alt}},
                    true},
        KeyCodeCase{
            "CtrlAlt",
            {AltDown, {Qt::Key_T, Alt}, {Qt::Key_E, Alt}, {Qt::Key_N, Alt}, {Qt::Key_H, Qt::ControlModifier | Alt}},
            false},
        KeyCodeCase{"CtrlAltLeavesTheBuffer",
                    {AltDown,
                     {Qt::Key_T, Alt},
                     {Qt::Key_E, Alt},
                     {Qt::Key_X, Qt::ControlModifier | Alt},
                     {Qt::Key_N, Alt},
                     {Qt::Key_H, Alt}},
                    true},
        KeyCodeCase{
            "PlainLetters", {{Qt::Key_T, None}, {Qt::Key_E, None}, {Qt::Key_N, None}, {Qt::Key_H, None}}, false},
        KeyCodeCase{"ShownStaysForKeysWithoutAlt",
                    Then(Revealed, {{Qt::Key_X, None}, {Qt::Key_Up, None}, {Qt::Key_T, Qt::ShiftModifier}}), true},
        KeyCodeCase{"ShownHidesOnAltAlone", Then(Revealed, {AltDown}), false},
        KeyCodeCase{"ShownHidesOnAnotherAltKey", Then(Revealed, {{Qt::Key_1, Alt}}), false},
        KeyCodeCase{"ShownStaysOnACodeLetter", Then(Revealed, {{Qt::Key_N, Alt}}), true}),
    CaseName);

TEST_F(TiloraWindows, AltInTheFocusedSelectorHidesItAndKeysReachTheWindowAgain)
{
    typeWithAlt("TENH");
    auto* selector = control<QSpinBox>(Main, "RxSpinEdit1");
    ASSERT_TRUE(selector->isVisible());
    selector->setFocus();
    // The keys below are meant for the selector, so the test stops here if it did not get the
    // focus.
    ASSERT_EQ(QApplication::focusWidget(), selector);

    keyDown({Qt::Key_Up, Qt::NoModifier});
    EXPECT_EQ(selector->value(), 2) << "arrow keys step the selector";
    keyDown(AltDown);
    EXPECT_FALSE(selector->isVisible());
    EXPECT_FALSE(control<QWidget>(Main, "OvalButton3")->isVisible());
    // A hidden widget cannot keep the focus. If it did, the code typed below would not get to the
    // window.
    EXPECT_NE(QApplication::focusWidget(), selector);
    // The same key-down also empties the buffer: all five places are blanks. The length is given
    // so that no terminator is needed.
    EXPECT_EQ(QString::fromLatin1(Main->KeyCode.Text().data(), 5), QStringLiteral("     "));

    typeWithAlt("TENH");
    EXPECT_TRUE(selector->isVisible());
}

TEST_F(TiloraWindows, SelectorCannotBeTypedAndKeepsWithin1To14)
{
    typeWithAlt("TENH");
    auto* selector = control<QSpinBox>(Main, "RxSpinEdit1");
    selector->setFocus();
    // 7 lies within the range, so a value still at 1 shows that typing itself is refused and not
    // just numbers out of bounds.
    QTest::keyClicks(selector, QStringLiteral("7"));
    EXPECT_EQ(selector->value(), 1);
    keyDown({Qt::Key_Down, Qt::NoModifier});
    EXPECT_EQ(selector->value(), 1);
    // From 1 to 14 takes 13 steps. The other seven show that the value stops at the top and does
    // not wrap round to 1.
    for (int i = 0; i < 20; ++i)
        keyDown({Qt::Key_Up, Qt::NoModifier});
    EXPECT_EQ(selector->value(), 14);
}
