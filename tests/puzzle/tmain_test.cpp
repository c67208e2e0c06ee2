// The main window: Start and its question, the close question, the Games box, the clock,
// the sound switch and the view operations the board logic draws through.
#include "tests/puzzle/tilorafixture.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"

#include <QAction>
#include <QRegularExpression>
#include <QSpinBox>

#include <algorithm>

using MainWindow = TiloraWindows;

TEST_F(MainWindow, StartsFoldedWithAnEmptyBoardSoundOnAndTheSolverHidden)
{
    EXPECT_EQ(Main->windowTitle(), QStringLiteral("Tilora"));
    // The folded size; opening the Games box raises the height to 420.
    EXPECT_EQ(Main->ClientWidth(), 420);
    EXPECT_EQ(Main->ClientHeight(), 335);
    EXPECT_EQ(tileCaptions(), QStringList(16, QString()));
    EXPECT_TRUE(control<QAction>(Main, "Sound1")->isChecked());
    EXPECT_FALSE(control<QWidget>(Main, "RxSpinEdit1")->isVisible());
    EXPECT_FALSE(control<QWidget>(Main, "OvalButton3")->isVisible());
    // The length is given, so exactly five characters are compared.
    EXPECT_EQ(QString::fromLatin1(Main->KeyCode.Text().data(), 5), QStringLiteral("     "));
    EXPECT_FALSE(Main->ExitConfirmed);
    for (const char* label : {"RxLabel1", "RxLabel2", "RxLabel4"})
        EXPECT_TRUE(caption(Main, label).isEmpty()) << label;
}

class StartQuestion : public TiloraWindows, public ::testing::WithParamInterface<Answer> {};

TEST_P(StartQuestion, DealsOnlyWhenAnsweredOk)
{
    clickTile(2); // the all-blank board: cell (1,2) beside the blank at (1,1) counts a move
    // A value other than 0 lets the checks tell a reset clock from an untouched one.
    Main->SecondsCount = 50;
    // The tile click above has already played a sound, which would spoil the comparisons below.
    sound.played.clear();
    const QStringList before = tileCaptions();

    // Armed first, because the click on Start does not return until the question is answered.
    answerConfirmation(GetParam());
    clickMain("OvalButton1");

    EXPECT_EQ(questions, 1);
    // Cancel and the question's own close box both have to leave the game as it was, including the
    // one move counted above.
    if (GetParam() != Answer::Ok) {
        EXPECT_EQ(tileCaptions(), before);
        EXPECT_EQ(Main->MoveCount, 1);
        EXPECT_EQ(Main->SecondsCount, 50);
        EXPECT_TRUE(played().empty());
        return;
    }
    EXPECT_EQ(played(), std::vector<QString>{QStringLiteral("left.wav")});
    EXPECT_EQ(Main->MoveCount, 0);
    EXPECT_EQ(Main->SecondsCount, 0);
    // The move label keeps the last game's text until the next move.
    EXPECT_EQ(caption(Main, "RxLabel4"), QStringLiteral("Moves :1"));
    // The deal is random, so only the blank's place is fixed. The other tiles are compared after
    // sorting, which shows that 1 to 15 are each there once.
    QStringList tiles = tileCaptions();
    EXPECT_EQ(tiles.last(), QString());
    tiles.removeLast();
    // Compares as numbers, since as text 10 would come before 2.
    std::sort(tiles.begin(), tiles.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList expected;
    for (int n = 1; n <= 15; ++n)
        expected << QString::number(n);
    EXPECT_EQ(tiles, expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, StartQuestion, ::testing::Values(Answer::Ok, Answer::Cancel, Answer::CloseBox));

TEST_F(MainWindow, TheBoardTakesNoClickWhileTheQuestionIsUp)
{
    // No move count is -1, so that value would show that the callback never ran.
    int movesUnderTheQuestion = -1;
    tk::test::whenModal([&](QWidget*) {
        clickTile(2); // beside the blank of the empty board: a move, were the board not blocked
        movesUnderTheQuestion = Main->MoveCount;
        // Cancel ends the question without a deal. The board stays all blank, so tile 2 is still
        // beside the blank for the click further down.
        click(control<QAbstractButton>(OKBottomDlg, "OvalButton2"));
    });
    clickMain("OvalButton1");
    EXPECT_EQ(movesUnderTheQuestion, 0);
    clickTile(2);
    EXPECT_EQ(Main->MoveCount, 1) << "the board takes clicks again once the question is answered";
}

TEST_F(MainWindow, TileClicksSlideBesideTheBlankAndCountMoves)
{
    // Entry 2 is complete as soon as it is loaded, so the winner dialog opens and needs its answer
    // ready.
    answerWinner();
    loadPattern(2); // 1..15 in rows, blank bottom right
    clickTile(12);  // above the blank
    EXPECT_EQ(caption(Main, "RxLabel4"), QStringLiteral("Moves :1"));
    // The list counts from 0: tile 12, now the blank, is at 11, and tile 16, where the number
    // went, is at 15.
    EXPECT_EQ(tileCaptions().at(11), QString());
    EXPECT_EQ(tileCaptions().at(15), QStringLiteral("12"));
    clickTile(1); // far from the blank
    EXPECT_EQ(Main->MoveCount, 1);
    EXPECT_EQ(played().back(), QStringLiteral("uhoh.wav"));
}

// PrintTo uses these values as indexes into its strings, so the order here and there must agree.
enum class CloseBy { ExitButton, ExitMenu, CloseBox };

struct CloseCase {
    CloseBy by;
    Answer answer;
    bool closes;
    // Kept apart from `closes` because the two differ in one case: OK after the window's close box
    // shuts the window but leaves the flag false. After the Exit button or menu entry, OK sets it.
    bool exitConfirmed;
};

// GoogleTest finds this function by its name and parameter type and prints a case through it,
// giving words such as "Exit button answered with OK" in place of raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os)
{
    static const char* const by[] = {"Exit button", "Exit menu entry", "close box"};
    static const char* const answer[] = {"OK", "CANCEL", "the question's close box"};
    *os << by[static_cast<int>(c.by)] << " answered with " << answer[static_cast<int>(c.answer)];
}

class CloseQuestion : public TiloraWindows, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, IsAskedOnceAndOnlyOkCloses)
{
    const CloseCase& c = GetParam();
    answerConfirmation(c.answer);
    switch (c.by) {
    case CloseBy::ExitButton:
        clickMain("OvalButton2");
        break;
    case CloseBy::ExitMenu:
        control<QAction>(Main, "Exit1")->trigger();
        break;
    case CloseBy::CloseBox:
        Main->close();
        break;
    }
    // A confirmed Exit goes on to close the window, and that close must not put the question a
    // second time.
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Main->isVisible(), !c.closes);
    EXPECT_EQ(Main->ExitConfirmed, c.exitConfirmed);
    EXPECT_FALSE(OKBottomDlg->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseQuestion,
                         ::testing::Values(CloseCase{CloseBy::ExitButton, Answer::Cancel, false, false},
                                           CloseCase{CloseBy::ExitButton, Answer::CloseBox, false, false},
                                           CloseCase{CloseBy::ExitButton, Answer::Ok, true, true},
                                           CloseCase{CloseBy::ExitMenu, Answer::Cancel, false, false},
                                           CloseCase{CloseBy::ExitMenu, Answer::Ok, true, true},
                                           CloseCase{CloseBy::CloseBox, Answer::Cancel, false, false},
                                           CloseCase{CloseBy::CloseBox, Answer::Ok, true, false}));

TEST_F(MainWindow, GamesUnfoldsAndBackFoldsTheWindow)
{
    QWidget* panel = control<QWidget>(Main, "Panel1");
    QWidget* back = control<QWidget>(Main, "SpeedButton20");
    EXPECT_GE(back->geometry().top(), Main->ClientHeight()) << "Back is cut off while folded";

    clickMain("SpeedButton19");
    EXPECT_EQ(Main->ClientHeight(), 420);
    EXPECT_EQ(panel->height(), 420);
    // Pressed again to show that Games does not toggle: the height stays at 420 until Back is
    // clicked.
    clickMain("SpeedButton19");
    EXPECT_EQ(Main->ClientHeight(), 420);
    EXPECT_EQ(Main->ClientWidth(), 420);

    clickMain("SpeedButton20");
    EXPECT_EQ(Main->ClientHeight(), 335);
    EXPECT_EQ(panel->height(), 335);
    EXPECT_EQ(Main->ClientWidth(), 420);
}

TEST_F(MainWindow, ClockTickCountsSecondsAndShowsTheTimeOfDay)
{
    Main->SecondsCount = 0;
    // Called directly, so the test need not wait for a second to pass.
    Main->Timer1Timer();
    EXPECT_EQ(caption(Main, "RxLabel1"), QStringLiteral("Secons :1"));
    Main->Timer1Timer();
    EXPECT_EQ(caption(Main, "RxLabel1"), QStringLiteral("Secons :2"));
    // Hours, minutes and seconds, with no time zone.
    static const QRegularExpression timeOfDay(QStringLiteral("^\\d{1,2}\\D\\d{2}\\D\\d{2}(\\s*\\S+)?$"));
    // Texts such as 9:05:07 AM and 14:05:07 match: one or two digits for the hour, two each for
    // minutes and seconds, then at most one word.
    EXPECT_TRUE(timeOfDay.match(caption(Main, "RxLabel2")).hasMatch()) << caption(Main, "RxLabel2").toStdString();

    answerConfirmation(Answer::Ok);
    clickMain("OvalButton1");
    // The confirmed start put the count back to 0, so this tick shows 1; a 3 would mean that the
    // old count ran on.
    Main->Timer1Timer();
    EXPECT_EQ(caption(Main, "RxLabel1"), QStringLiteral("Secons :1"));
}

TEST_F(MainWindow, SoundOffSilencesEveryEffectUntilSwitchedBackOn)
{
    QAction* soundSwitch = control<QAction>(Main, "Sound1");
    // Triggering a checkable action flips its check mark, as choosing it in the menu does.
    soundSwitch->trigger();
    EXPECT_FALSE(soundSwitch->isChecked());

    clickTile(5);  // beside the blank of the empty board: ok
    clickTile(16); // far from it: uh-oh
    answerConfirmation(Answer::Ok);
    clickMain("OvalButton1"); // a confirmed deal
    answerWinner();
    // The last tile clicked is 16, which is not beside this entry's blank at tile 1. The click
    // that Resolver repeats is therefore refused, and the entry stays complete.
    loadPattern(6); // a win: applause
    // Shows that the win did take place, so the empty list below comes from the switch and not
    // from a game without effects.
    EXPECT_EQ(winners, 1);
    EXPECT_TRUE(played().empty());

    soundSwitch->trigger();
    EXPECT_TRUE(soundSwitch->isChecked());
    // The next click announces the same win again, so the dialog needs a new answer.
    answerWinner();
    clickTile(1); // the blank of the matched board: announced again
    // The refused click sounds before the redraw finds the match. None of the effects from the
    // silent stretch turns up late.
    EXPECT_EQ(played(), (std::vector<QString>{QStringLiteral("uhoh.wav"), QStringLiteral("applause.wav")}));
}

TEST_F(MainWindow, ControlsCarryTheirTooltips)
{
    const std::pair<const char*, const char*> tips[] = {
        {"OvalButton1", "Start Game"},  {"OvalButton2", "Game Over"}, {"RxLabel5", "Horizontal"},
        {"RxLabel6", "Vertical"},       {"RxLabel7", "Caracol"},      {"RxLabel8", "Escalonada"},
        {"RxLabel9", "And continue.."},
    };
    // The control's name goes into the message, since a failure inside the loop would not
    // otherwise tell which one differs.
    for (const auto& [name, tip] : tips)
        EXPECT_EQ(control<QWidget>(Main, name)->toolTip(), QString::fromLatin1(tip)) << name;
}

TEST_F(MainWindow, MenuEntriesAreInOrder)
{
    auto* options = control<QMenu>(Main, "Options1");
    // ASSERT ends the test here, because the lines below go through the pointer.
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->title(), QStringLiteral("&Options"));
    QStringList entries;
    for (const QAction* action : options->actions())
        entries << action->text();
    // The ampersand is part of the action's text and marks its shortcut letter in Qt. Comparing
    // whole lists also catches an extra or a missing entry.
    EXPECT_EQ(entries, (QStringList{QStringLiteral("&Sound"), QStringLiteral("&Credits"), QStringLiteral("&Exit")}));
}
