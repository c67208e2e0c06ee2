// Barnyx under stress: every hostile sound beside it while marks go down, and a long
// seeded run of random clicks on the board.
#include "tests/noughts/barnyxfixture.h"
#include "tests/noughts/fakeboardview.h"
#include "tests/stress/breaches.h"
#include "tests/stress/fifowatch.h"
#include "tests/stress/hostilefiles.h"
#include "tests/stress/workingfolder.h"
#include "toolkit/controls/speedbutton.h"
#include "toolkit/media/sound.h"
#include "toolkit/media/sounddecoder.h"

#include <QTest>

#include <gtest/gtest.h>

#include <random>

namespace {

using stress::Hostile;

// Runs the test once for each hostile kind, with the board's window up before any click.
class HostileHorse : public BarnyxWindows, public ::testing::WithParamInterface<stress::HostileCase> {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since Form1 is used straight after it.
        BarnyxWindows::SetUp();
        Form1->show();
        // A window that is not exposed in time is a fatal failure here, so the test body does not
        // run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form1));
    }
};

TEST_P(HostileHorse, TheMarkGoesDownAndOnlyThePlayableSoundDecodes)
{
    const Hostile kind = GetParam().kind;
    const bool playable = kind == Hostile::Intact;
    stress::WorkingFolder folder;
    const QString path = folder.path(QStringLiteral("horse.wav"));
    stress::writeHostile(kind, stress::readAll(QStringLiteral(STRESS_ASSETS_DIR "/barnyx/horse.wav")), path);
    // An ASSERT inside writeHostile leaves only that function, so the test has to stop itself when
    // the file could not be made.
    if (HasFatalFailure())
        return;
    {
        // Lives only in this block: its destructor joins the writer thread before the second watch
        // starts on the same path.
        stress::FifoWatch pipe(path, kind == Hostile::Fifo);
        // Checked first: a huge file must be refused from its size, never read whole.
        ASSERT_EQ(tk::decodeSoundFile(path.toStdString()).error == tk::DecodeError::None, playable)
            << "the player would play it";
    }
    // The real player in place of the fixture's recording sink.
    ASSERT_EQ(tk::setSoundSink(nullptr), &sounds) << "the real player";

    tk::SpeedButton* topLeft = square({1, 1});
    ASSERT_NE(topLeft, nullptr);
    // A fresh watch, so that readerCame() tells only of a reader that the click brought, not of
    // the decoding above.
    stress::FifoWatch pipe(path, kind == Hostile::Fifo);
    click(topLeft); // X plays horse.wav
    EXPECT_FALSE(pipe.readerCame()) << "the sound's pipe was opened, which waits for a writer: the program hangs";
    EXPECT_EQ(Form1->Game().Cells[1][1], NoughtsGame::MarkX);
    EXPECT_EQ(topLeft->text(), QStringLiteral("X"));
    EXPECT_FALSE(Form1->Game().XToMove) << "O's turn: the game went on";
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgram, HostileHorse, ::testing::ValuesIn(stress::hostileCases),
                         stress::hostileCaseName);

// --- Random clicks on the board ------------------------------------------------------

using Grid = NoughtsGame::Grid;

// Rows and columns run from 1 to 3. Each i tests row i and column i, and the two diagonals follow.
bool HasCompletedLine(const Grid& cells)
{
    const auto same = [&](int r1, int c1, int r2, int c2, int r3, int c3) {
        const std::int32_t mark = cells[r1][c1];
        // Without the test for Empty, three blank squares in a row would count as a line.
        return mark != NoughtsGame::Empty && cells[r2][c2] == mark && cells[r3][c3] == mark;
    };
    for (int i = 1; i <= 3; ++i) {
        if (same(i, 1, i, 2, i, 3) || same(1, i, 2, i, 3, i))
            return true;
    }
    return same(1, 1, 2, 2, 3, 3) || same(3, 1, 2, 2, 1, 3);
}

// Looks at the nine squares only, not at index 0 of the grid.
bool IsEmpty(const Grid& cells)
{
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (cells[r][c] != NoughtsGame::Empty)
                return false;
        }
    }
    return true;
}

// The text a square should show; any value but the two marks gives an empty caption.
std::string Caption(std::int32_t mark)
{
    return mark == NoughtsGame::MarkX ? "X" : mark == NoughtsGame::MarkO ? "O" : "";
}

// Plays against a small model: each step copies the state, predicts the outcome of one action,
// runs it and compares. Wins are not predicted but recognised by a count that rose, and then
// judged by rules of their own.
TEST(BarnyxRandomClicks, TenThousandSeededClicksLeaveNoCompletedLineAndAlternateTheMarks)
{
    FakeBoardView view;
    NoughtsGame game(view);
    // The fixed seed repeats the same clicks on every run with the same standard library, so a
    // reported step number can be reached again.
    std::mt19937 script(31337);
    const auto roll = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(script); };
    stress::Breaches breaches;
    int fullBoards = 0;

    for (int step = 1; step <= 10'000; ++step) {
        // A copy, because the click changes the game's own grid.
        const Grid before = game.Cells;
        const bool xToMove = game.XToMove;
        const std::int32_t xWins = game.XWins;
        const std::int32_t oWins = game.OWins;
        std::string action;
        Grid expected = before;
        bool expectedXToMove = xToMove;
        // Rolls 0 to 5 of 0 to 99, about six steps in a hundred, restart the game; the others
        // click a square.
        if (roll(0, 99) < 6) {
            action = "Go!";
            game.StartGame();
            expected = Grid{};
            // Fills index 0 too, since the comparison below covers the whole grid.
            for (auto& row : expected)
                row.fill(NoughtsGame::Empty);
            expectedXToMove = true;
        } else {
            const int row = roll(1, 3);
            const int col = roll(1, 3);
            action = "square " + std::to_string(row) + "," + std::to_string(col);
            game.SquareClick(row, col);
            // On a taken square the prediction stays as it was, so the checks below demand that
            // nothing changed.
            if (before[row][col] == NoughtsGame::Empty) {
                // The mark of the side to move, and the turn passes.
                expected[row][col] = xToMove ? NoughtsGame::MarkX : NoughtsGame::MarkO;
                expectedXToMove = !xToMove;
            }
        }

        // Builds its text only when called, which happens for the first breach alone.
        const auto at = [&](const std::string& what) {
            return "step " + std::to_string(step) + " (" + action + "): " + what;
        };
        breaches.check(!HasCompletedLine(game.Cells), [&] { return at("a completed line left on the board"); });
        // Holds for Go! as well: a restart must keep the counts.
        breaches.check(game.XWins >= xWins && game.OWins >= oWins, [&] { return at("a count went down"); });
        // 0 for an ordinary move or a draw, 1 for a win.
        const int won = (game.XWins - xWins) + (game.OWins - oWins);
        breaches.check(won <= 1, [&] { return at("more than one win in one click"); });
        if (won == 1) {
            // The side that just moved won; the board empties and the loser opens the next game.
            const bool xWon = game.XWins > xWins;
            breaches.check(xWon == xToMove, [&] { return at("the side that did not move won"); });
            // After a win by X, XToMove must be false, so O opens.
            breaches.check(IsEmpty(game.Cells) && game.XToMove == !xWon,
                           [&] { return at("the next game not set up"); });
        } else {
            breaches.check(game.Cells == expected, [&] { return at("a mark out of turn or in a taken square"); });
            breaches.check(game.XToMove == expectedXToMove, [&] { return at("the turn did not alternate"); });
        }
        for (int r = 1; r <= 3; ++r) {
            for (int c = 1; c <= 3; ++c) {
                // The captions lie row by row from 0: row 2, column 3 is 3 * 1 + 3 - 1 = 5.
                breaches.check(view.captions[static_cast<std::size_t>(3 * (r - 1) + c - 1)]
                                   == Caption(game.Cells[r][c]),
                               [&] { return at("a square shows another mark"); });
            }
        }
        bool full = true;
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                full = full && game.Cells[r][c] != NoughtsGame::Empty;
        // Counted only when this step changed the board, so further clicks on the same full board
        // add nothing. A ninth mark that wins does not count either, as the board is emptied at
        // once.
        fullBoards += full && before != game.Cells;
    }

    EXPECT_EQ(breaches.count(), 0) << breaches.first();
    // The run went everywhere it should: wins for both sides and drawn, full boards.
    EXPECT_GT(game.XWins, 100);
    EXPECT_GT(game.OWins, 100);
    EXPECT_GT(fullBoards, 10);
}

} // namespace
