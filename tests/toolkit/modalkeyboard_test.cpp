#include "toolkit/rules/modalkeyboard.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using tk::ActiveWindow;

struct Step {
    ActiveWindow active;
    std::int64_t atMs;
    bool askBack;
};

struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
};

class ModalKeyboard : public testing::TestWithParam<SequenceCase> {};

TEST_P(ModalKeyboard, asksTheModalWindowBackOnceForEachMoveAway)
{
    tk::ModalKeyboard rule;
    rule.modalShown();
    int index = 0;
    for (const Step& step : GetParam().steps) {
        EXPECT_EQ(rule.activeChanged(step.active, step.atMs), step.askBack) << "step " << index;
        ++index;
    }
}

constexpr auto Modal = ActiveWindow::TheModal;
constexpr auto Blocked = ActiveWindow::Blocked;
constexpr auto Other = ActiveWindow::Other;

INSTANTIATE_TEST_SUITE_P(
    Sequences, ModalKeyboard,
    testing::Values(
        // A click behind the dialog, the dialog back, and later another click.
        SequenceCase{"EachClickBehind",
                     {{Modal, 0, false}, {Blocked, 5000, true}, {Modal, 5020, false}, {Blocked, 9000, true}}},
        // The main window is active before the window manager has activated the dialog.
        SequenceCase{"BeforeTheDialogWasActive", {{Blocked, 10, true}, {Modal, 40, false}}},
        // The window manager hands the activation straight back: no tug of war.
        SequenceCase{"WindowManagerInsists",
                     {{Modal, 0, false},
                      {Blocked, 2000, true},
                      {Modal, 2010, false},
                      {Blocked, 2030, false},
                      {Modal, 2500, false},
                      {Blocked, 2600, false}}},
        // The window manager refuses: no asking again until the dialog has had it.
        SequenceCase{"WindowManagerRefuses",
                     {{Blocked, 2000, true}, {Blocked, 6000, false}, {Modal, 7000, false}, {Blocked, 9000, true}}},
        // Leaving the program, or for a window the dialog opened, is nothing to answer.
        SequenceCase{"OtherWindows", {{Other, 100, false}, {Modal, 200, false}, {Other, 300, false}}}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

TEST(ModalKeyboardShowing, aNewModalWindowIsAskedBackAtOnce)
{
    tk::ModalKeyboard rule;
    rule.modalShown();
    ASSERT_TRUE(rule.activeChanged(Blocked, 1000));
    rule.modalShown();
    EXPECT_TRUE(rule.activeChanged(Blocked, 1100)) << "the next dialog, shown within the last one's settling time";
}

} // namespace
