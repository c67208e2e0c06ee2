// The confirmation question and the credits column.
#include "puzzle/creditstext.h"
#include "tests/puzzle/tilorafixture.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/picture.h"
#include "toolkit/controls/scrollbox.h"

#include <QAction>
#include <QTest>
#include <QTimer>

// Opens the confirmation question and the credits, answers them from inside their modal loops, and
// checks the results, the key handling, the column text and the scrolling. A dialog's answer is
// arranged first, because the call that shows it does not return until it is closed. Scroll
// positions are checked in two ways: by calling the tick handler directly for long distances, and
// by letting the real timer run for a few pixels. The credits window is reused between showings,
// so its state must be reset at each one.
class Confirmation : public TiloraWindows, public ::testing::WithParamInterface<std::pair<Answer, int>> {};

TEST_P(Confirmation, AnswersOneForOkAndTwoOtherwise)
{
    answerConfirmation(GetParam().first);
    // Cancel and the close box both give 2, so a caller cannot tell them apart and needs to test
    // for 1 alone.
    EXPECT_EQ(OKBottomDlg->ShowModal(), GetParam().second);
    EXPECT_FALSE(OKBottomDlg->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Answers, Confirmation,
                         ::testing::Values(std::pair{Answer::Ok, 1}, std::pair{Answer::Cancel, 2},
                                           std::pair{Answer::CloseBox, 2}));

// The oval buttons take no focus and none is a default button: Enter, keypad Enter and
// Esc leave every dialog up, unanswered, until its OK is clicked.
struct KeyedDialog {
    const char* name;
    // A function and not a pointer to the dialog, so that the window variable is read when the
    // test runs and not when the parameter list is built.
    tk::Form* (*dialog)();
};

// GoogleTest finds this overload by its argument type and prints the dialog's name where it would
// otherwise print raw bytes.
void PrintTo(const KeyedDialog& d, std::ostream* os)
{
    *os << d.name;
}

class KeysInDialog : public TiloraWindows, public ::testing::WithParamInterface<KeyedDialog> {};

TEST_P(KeysInDialog, EnterAndEscapeDoNothing)
{
    tk::Form* dialog = GetParam().dialog();
    tk::test::whenModal([dialog](QWidget*) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            // Looked up again for each key, as a real key goes to whichever widget has the focus
            // at that moment. With no focus anywhere, the dialog itself gets it.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;
            // Qt reports the keypad's Enter as Key_Enter with the keypad modifier, and the main
            // Enter key as Key_Return without one.
            QTest::keyClick(target, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            // Lets any close that a key has queued take place now, so that the visibility check
            // after the loop would notice it.
            QApplication::processEvents();
        }
        EXPECT_TRUE(dialog->isVisible());
        // Zero means no answer yet. A key that answered the dialog would leave another value here
        // even if the window were still up.
        EXPECT_EQ(dialog->ModalResult(), 0);
        // This click ends the modal loop. Without it ShowModal below would not return.
        click(control<QAbstractButton>(dialog, "OvalButton1"));
    });
    EXPECT_NE(dialog->ShowModal(), 0);
    EXPECT_FALSE(dialog->isVisible());
}

// Each lambda states its return type because the dialogs are of different classes and the field
// takes a function returning the common base pointer.
INSTANTIATE_TEST_SUITE_P(Dialogs, KeysInDialog,
                         ::testing::Values(KeyedDialog{"Confirmation", []() -> tk::Form* { return OKBottomDlg; }},
                                           KeyedDialog{"Winner", []() -> tk::Form* { return Ganador; }},
                                           KeyedDialog{"Credits", []() -> tk::Form* { return OKRightDlg; }}),
                         [](const auto& info) { return std::string(info.param.name); });

using Credits = TiloraWindows;

TEST_F(Credits, LabelsShowTheColumnTextWithALineEvery13Pixels)
{
    const std::array<const char*, 3> names{"RxLabel1", "RxLabel2", "RxLabel3"};
    const std::array<int, 3> lineCounts{50, 49, 21};
    for (std::size_t i = 0; i < names.size(); ++i) {
        auto* label = control<tk::Label>(OKRightDlg, names[i]);
        const QStringList lines = tk::splitLines(label->caption());
        EXPECT_EQ(lines.size(), lineCounts[i]) << names[i];
        EXPECT_EQ(label->lineHeight(), 13);
        // The height leaves no spare line: 50 lines need 650 pixels, 49 need 637 and 21 need 273.
        EXPECT_EQ(label->height(), 13 * lineCounts[i]) << names[i];
    }
    const QStringList first = tk::splitLines(caption(OKRightDlg, "RxLabel1"));
    EXPECT_EQ(first.mid(0, 9), (QStringList{"Tilora", "", QString::fromUtf8(credits::CopyrightLine.data()), "",
                                            "Freeware...........", "", "", "Games", ""}));
    EXPECT_EQ(first.mid(9, 7), (QStringList{"1    2  3   4", "5    6  7   8", "9   10 11 12", "13 14 15", "Horizontal",
                                            QString(29, '.'), ""}));
    EXPECT_EQ(first.last(), QStringLiteral("Escalonada Arriba- Abajo"));
    const QStringList second = tk::splitLines(caption(OKRightDlg, "RxLabel2"));
    EXPECT_EQ(second.first(), QStringLiteral("      15  14  13   "));
    EXPECT_EQ(second.mid(42), (QStringList{"1  2  3  4  ", "8  7  6  5", "9  10  11  12", "0  15  14  13",
                                           QString(28, '.'), "Serpiente ", QString(15, ' ')}));
    const QStringList third = tk::splitLines(caption(OKRightDlg, "RxLabel3"));
    EXPECT_EQ(third.mid(13), (QStringList{"", "", "", "", "", "Try \"Alt+TENTH\"", "", QString(29, '.')}));

    auto* logo = control<tk::Picture>(OKRightDlg, "Image2");
    EXPECT_FALSE(logo->picture().isNull());
    EXPECT_EQ(logo->toolTip().count(QLatin1Char('\n')), 1) << "the school's name in two lines";
}

TEST_F(Credits, ScrollTurnsAtRangeLess200AndRestartsFromTheTopAtEveryShowing)
{
    auto* box = control<tk::ScrollBox>(OKRightDlg, "ScrollBox1");
    int startPosition = -1;
    // Stays -1 unless the handler runs to the turn, and then the comparison with 1470 fails.
    int turnedAt = -1;
    tk::test::whenModal([&](QWidget* active) {
        EXPECT_EQ(active, OKRightDlg);
        EXPECT_EQ(box->range(), 1670);
        EXPECT_EQ(box->visibleHeight(), 181);
        startPosition = box->position();
        // Ticks are called by hand because the way down takes about 1470 of them, more than a
        // minute at the timer's 50 ms.
        while (OKRightDlg->ScrollingDown && box->position() < 2000)
            OKRightDlg->Timer1Timer();
        turnedAt = box->position();
        // The tick that reaches the turning point only changes the direction for the next one, so
        // 1470 is followed by 1469.
        OKRightDlg->Timer1Timer();
        EXPECT_EQ(box->position(), turnedAt - 1);
        while (box->position() > 0)
            OKRightDlg->Timer1Timer();
        // At the top the direction has already flipped back when position 0 is reached, so the
        // next tick gives 1.
        EXPECT_TRUE(OKRightDlg->ScrollingDown);
        OKRightDlg->Timer1Timer();
        EXPECT_EQ(box->position(), 1);
        // Leaves the column about 500 pixels down when the dialog closes, so that the second
        // showing has something to reset.
        for (int i = 0; i < 500; ++i)
            OKRightDlg->Timer1Timer();
        click(control<QAbstractButton>(OKRightDlg, "OvalButton1"));
    });
    control<QAction>(Main, "Credits1")->trigger();
    // One pixel is allowed because a real timer tick may come between the showing and the handler.
    EXPECT_LE(startPosition, 1);
    EXPECT_EQ(turnedAt, 1670 - 200);
    EXPECT_FALSE(OKRightDlg->isVisible());
    EXPECT_GT(box->position(), 400);

    tk::test::whenModal([&](QWidget*) {
        startPosition = box->position();
        EXPECT_TRUE(OKRightDlg->ScrollingDown);
        OKRightDlg->close();
    });
    control<QAction>(Main, "Credits1")->trigger();
    EXPECT_LE(startPosition, 1);
}

// The credits wake the program only while they are shown; shown, the column starts
// at the top and moves down a pixel every 50 ms, at every showing.
TEST_F(Credits, ScrollTimerRunsOnlyWhileTheCreditsAreShown)
{
    auto* timer = control<QTimer>(OKRightDlg, "Timer1");
    auto* box = control<tk::ScrollBox>(OKRightDlg, "ScrollBox1");
    EXPECT_FALSE(timer->isActive());
    // The second round shows that the timer starts again after a stop and that the position left
    // by the first round is not kept.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        tk::test::whenModal([&](QWidget*) {
            EXPECT_TRUE(timer->isActive());
            EXPECT_EQ(timer->interval(), 50);
            EXPECT_LE(box->position(), 1);
            EXPECT_TRUE(OKRightDlg->ScrollingDown);
            // The wait runs the event loop inside the handler, so the real timer moves the column
            // here. Three pixels need about 150 ms, well within the limit.
            EXPECT_TRUE(QTest::qWaitFor([&] { return box->position() >= 3; }, 2000));
            click(control<QAbstractButton>(OKRightDlg, "OvalButton1"));
        });
        control<QAction>(Main, "Credits1")->trigger();
        EXPECT_FALSE(timer->isActive());
    }
    const int left = box->position();
    // Long enough for four ticks of 50 ms, so a timer still running would have moved the column.
    QTest::qWait(200);
    EXPECT_EQ(box->position(), left) << "the column moved while hidden";
}
