// Every line of every label of Tilora shows whole in the program's fonts, the captions
// set while it runs included.
#include "tests/support/labelfit.h"

#include "puzzle/patterns.h"
#include "tests/puzzle/tilorafixture.h"
#include "tests/support/modal.h"

using LabelsFit = TiloraWindows;

TEST_F(LabelsFit, InEveryWindowAsCreated)
{
    for (tk::Form* window : std::initializer_list<tk::Form*>{Main, OKRightDlg, Ganador, OKBottomDlg})
        EXPECT_EQ(tk::test::textThatDoesNotFit(window), std::vector<std::string>())
            << window->objectName().toStdString();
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
