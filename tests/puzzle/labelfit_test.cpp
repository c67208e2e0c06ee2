// Every line of every label of Tilora shows whole in the program's fonts, the captions
// set while it runs included.
#include "tests/support/labelfit.h"

#include "puzzle/patterns.h"
#include "tests/puzzle/tilorafixture.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/panel.h"

using LabelsFit = TiloraWindows;

TEST_F(LabelsFit, InEveryWindowAsCreated)
{
    for (tk::Form* window : std::initializer_list<tk::Form*>{Main, OKRightDlg, Ganador, OKBottomDlg})
        EXPECT_EQ(tk::test::textThatDoesNotFit(window), std::vector<std::string>())
            << window->objectName().toStdString();
}

// The copyright line is a single line that ends inside the panel's bevels (one pixel
// each, both lowered), at the folded height as well.
TEST_F(LabelsFit, CopyrightLineIsOneLineInsideThePanel)
{
    auto* label = control<tk::Label>(Main, "RxLabel3");
    auto* panel = control<tk::Panel>(Main, "Panel1");
    ASSERT_EQ(panel->bevelOuter(), "lowered");
    ASSERT_EQ(panel->bevelInner(), "lowered");
    label->ensurePolished();
    EXPECT_EQ(label->lines().size(), 1) << label->caption().toStdString();
    const QRect inside = panel->rect().adjusted(2, 2, -2, -2);
    EXPECT_TRUE(inside.contains(label->geometry()))
        << "the label takes " << label->geometry().right() + 1 << " by " << label->geometry().bottom() + 1
        << ", the panel's inside ends at " << inside.right() + 1 << " by " << inside.bottom() + 1;
    EXPECT_EQ(tk::test::textThatDoesNotFit(Main), std::vector<std::string>());
}

// The winner dialog shows every name it can show, with the longest times and counts
// a player is likely to reach.
TEST_F(LabelsFit, InTheWinnerDialogForEveryArrangement)
{
    Main->SecondsCount = 99999;
    Main->MoveCount = 99999;
    for (int entry = 1; entry <= PatternCount; ++entry) {
        SCOPED_TRACE(entry);
        Main->setTag(entry);
        std::vector<std::string> faults;
        tk::test::whenModal([&](QWidget*) {
            faults = tk::test::textThatDoesNotFit(Ganador);
            click(control<QAbstractButton>(Ganador, "OvalButton1"));
        });
        Ganador->ShowModal();
        EXPECT_EQ(faults, std::vector<std::string>());
    }
}
