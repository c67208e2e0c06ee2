#include "toolkit/rules/modalkeyboard.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using tk::ActiveWindow;

// What happened: a window became active, or (nullopt) the user pressed on a blocked
// window, the focus already behind the dialog or not yet.
struct Step {
    std::optional<ActiveWindow> active;
    std::int64_t atMs;
    bool askBack;
    bool focusBehind = true;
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
        const bool asked = step.active ? rule.activeChanged(*step.active, step.atMs)
                                       : rule.pressedOnBlocked(step.atMs, step.focusBehind);
        EXPECT_EQ(asked, step.askBack) << "step " << index;
        ++index;
    }
}

constexpr auto Modal = ActiveWindow::TheModal;
constexpr auto Blocked = ActiveWindow::Blocked;
constexpr auto Other = ActiveWindow::Other;
constexpr std::optional<ActiveWindow> Press;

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
        // The window manager refuses: no asking again until the dialog has had it, or the
        // user presses on the window behind again.
        SequenceCase{"WindowManagerRefuses",
                     {{Blocked, 2000, true}, {Blocked, 6000, false}, {Modal, 7000, false}, {Blocked, 9000, true}}},
        SequenceCase{"UserPressesAgainAfterARefusal",
                     {{Blocked, 2000, true}, {Press, 2004, false}, {Press, 4000, true}}},
        // Clicks in quick succession behind the dialog: each press is answered, though the
        // focus came within the settling time; the press of the move just answered is not.
        SequenceCase{"QuickClicks",
                     {{Modal, 0, false},
                      {Blocked, 5000, true},
                      {Press, 5003, false},
                      {Modal, 5020, false},
                      {Blocked, 5300, false},
                      {Press, 5302, true},
                      {Modal, 5320, false},
                      {Blocked, 5600, false},
                      {Press, 5601, true}}},
        // The press comes before the window manager moves the focus (the program's own
        // plugin asks for the window clicked): the move that follows is answered.
        SequenceCase{"PressBeforeTheMove",
                     {{Modal, 0, false},
                      {Blocked, 5000, true},
                      {Modal, 5020, false},
                      {Press, 5300, false, false},
                      {Blocked, 5305, true},
                      {Modal, 5320, false},
                      {Blocked, 5340, false}}},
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
