// The noughts-and-crosses rules driven through whole games against a recording view.
#include "noughts/noughtsgame.h"

#include "tests/noughts/fakeboardview.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Lives in the unnamed namespace and is separate from the Square of the window fixture, which
// these tests do without: they run the rules with no window at all.
struct Square {
    int row;
    int col;
};
using Three = std::array<Square, 3>;

using Calls = std::vector<std::string>;

// Members are public so that the tables of cases below can drive the game.
class NoughtsGameTest : public ::testing::Test {
public:
    // Declared before the game, which is constructed from it, and therefore destroyed after it.
    FakeBoardView view;
    NoughtsGame game{view};

    void Click(Square s) { game.SquareClick(s.row, s.col); }
    void Play(std::initializer_list<Square> squares)
    {
        for (Square s : squares)
            Click(s);
    }

    // Plays until `winner` is about to put its last mark on `line`, while the other side,
    // whichever opens, spends its moves on `filler` (three squares that are no line).
    void PlayUpToLastMark(Side winner, const Three& line, const Three& filler)
    {
        // How many squares of `line` and of `filler` have been used so far.
        std::size_t w = 0;
        std::size_t l = 0;
        for (;;) {
            // True when the side to move is the winner: for O, XToMove is false and so is the
            // comparison with X, and the two are equal.
            const bool winnersTurn = game.XToMove == (winner == Side::X);
            // If the winner opens, this is reached after four clicks with two fillers used; if the
            // other side opens, after five clicks with all three.
            if (winnersTurn && w == line.size() - 1)
                return;
            // at() throws if a list runs out, for example when a click on a taken square has not
            // passed the turn, so a bad table ends the test instead of reading past the array.
            Click(winnersTurn ? line.at(w++) : filler.at(l++));
        }
    }
    void PlayToWin(Side winner, const Three& line, const Three& filler)
    {
        PlayUpToLastMark(winner, line, filler);
        Click(line.back());
    }

    bool BoardEmpty() const
    {
        // The cells are addressed from 1, like the rows and columns of the clicks.
        for (int r = 1; r <= 3; ++r)
            for (int c = 1; c <= 3; ++c)
                if (game.Cells[r][c] != NoughtsGame::Empty)
                    return false;
        return true;
    }

    // Copies the calls made after a point; `from` is the size of view.calls noted before the
    // action under test.
    Calls CallsSince(std::size_t from) const { return Calls(view.calls.begin() + from, view.calls.end()); }
};

TEST_F(NoughtsGameTest, StartEmptiesBoardGivesXTheMoveAndZeroesCountsWithoutTouchingTheScreen)
{
    // Every field that Start resets is first given another value, so that a reset left out would
    // show.
    game.Cells[2][2] = NoughtsGame::MarkX;
    game.Cells[3][1] = NoughtsGame::MarkO;
    game.XToMove = false;
    game.XWins = 4;
    game.OWins = 7;

    game.Start();

    EXPECT_TRUE(BoardEmpty());
    EXPECT_TRUE(game.XToMove);
    EXPECT_EQ(game.XWins, 0);
    EXPECT_EQ(game.OWins, 0);
    // Start changes the game's state alone; it is StartGame that clears the screen and plays a
    // sound.
    EXPECT_TRUE(view.calls.empty());
}

TEST_F(NoughtsGameTest, MarksAlternateEachWithItsColourThenItsSound)
{
    Play({{1, 1}, {2, 2}, {3, 3}, {1, 3}});

    // Each mark makes two calls, first the mark with its colour, then its sound.
    EXPECT_EQ(view.calls, (Calls{"mark 11 X blue", "play horse.wav", "mark 22 O red", "play cow.wav", "mark 33 X blue",
                                 "play horse.wav", "mark 13 O red", "play cow.wav"}));
    // Pins the stored numbers: 1 for X, 0 for O and -1 for an empty square. A grid filled with
    // zeros would therefore be full of O's marks, not empty.
    EXPECT_EQ(game.Cells[1][1], 1);
    EXPECT_EQ(game.Cells[2][2], 0);
    EXPECT_EQ(game.Cells[3][3], 1);
    EXPECT_EQ(game.Cells[1][3], 0);
    EXPECT_EQ(game.Cells[2][1], -1);
    EXPECT_TRUE(game.XToMove);
}

TEST_F(NoughtsGameTest, ClickOnTakenSquareChangesNothingAndPlaysNothing)
{
    // One mark each, so X is to move and both an own and an opposing square can be tried.
    Play({{1, 1}, {2, 2}});
    for (Square taken : {Square{1, 1}, Square{2, 2}}) {
        // A copy, so that the whole grid can be compared after the click.
        const NoughtsGame::Grid before = game.Cells;
        const std::size_t callsBefore = view.calls.size();

        Click(taken);

        EXPECT_EQ(game.Cells, before);
        EXPECT_TRUE(game.XToMove) << "the turn must not pass";
        EXPECT_EQ(view.calls.size(), callsBefore);
    }
}

TEST_F(NoughtsGameTest, ClickOnTakenSquareStillLooksForAWinner)
{
    // A line left on the board (only reachable by setting cells directly) shows that the
    // check runs even when nothing is placed.
    for (int c = 1; c <= 3; ++c)
        game.Cells[1][c] = NoughtsGame::MarkO;

    // The middle of the finished row, so the click itself can place nothing.
    Click({1, 2});

    ASSERT_FALSE(view.calls.empty());
    // Being the first call, the announcement shows that no mark was drawn and no sound played
    // before it.
    EXPECT_EQ(view.calls.front(), "announce Winner is O");
    EXPECT_EQ(game.OWins, 1);
}

// A winning line and the moves of the losing side. The two must share no square, since a click on
// a taken square does not pass the turn.
struct LineCase {
    const char* name;
    Three line;
    Three filler; // squares for the losing side, no line among them
};

void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << c.name;
}

// Used by index too: WinTopRow takes entry 0 as the top row, and RunningScore goes through the
// table modulo 8, so both depend on its order and length.
const LineCase Lines[] = {
    {"TopRow", {{{1, 1}, {1, 2}, {1, 3}}}, {{{2, 1}, {2, 2}, {3, 3}}}},
    {"MiddleRow", {{{2, 1}, {2, 2}, {2, 3}}}, {{{1, 1}, {1, 2}, {3, 3}}}},
    {"BottomRow", {{{3, 1}, {3, 2}, {3, 3}}}, {{{1, 1}, {1, 2}, {2, 3}}}},
    {"LeftColumn", {{{1, 1}, {2, 1}, {3, 1}}}, {{{1, 2}, {2, 2}, {1, 3}}}},
    {"MiddleColumn", {{{1, 2}, {2, 2}, {3, 2}}}, {{{1, 1}, {2, 1}, {1, 3}}}},
    {"RightColumn", {{{1, 3}, {2, 3}, {3, 3}}}, {{{1, 1}, {1, 2}, {2, 1}}}},
    {"DiagonalFromTopLeft", {{{1, 1}, {2, 2}, {3, 3}}}, {{{1, 2}, {1, 3}, {2, 1}}}},
    {"DiagonalFromBottomLeft", {{{3, 1}, {2, 2}, {1, 3}}}, {{{1, 1}, {1, 2}, {2, 3}}}},
};

// Runs the eight lines for both sides, sixteen cases in all.
class CompletedLine : public NoughtsGameTest, public ::testing::WithParamInterface<std::tuple<LineCase, Side>> {};

TEST_P(CompletedLine, WinsOnceWithItsEffectsInOrderAndTheLoserOpensNext)
{
    const auto& [lineCase, winner] = GetParam();
    const bool x = winner == Side::X;
    const std::string name = x ? "X" : "O";
    // A plain copy for the lambda below, as C++17 does not let a lambda capture a structured
    // binding.
    const Three line = lineCase.line;

    // What the player sees while the box is up: the count already raised, the cells
    // already empty, every mark still on screen.
    bool announced = false;
    // Runs inside the winning Click, from the view's Announce, so it sees the game halfway through
    // handling the win.
    view.onAnnounce = [&] {
        announced = true;
        EXPECT_EQ(x ? game.XWins : game.OWins, 1);
        EXPECT_TRUE(BoardEmpty());
        // The turn has already gone to the loser before the box is answered.
        EXPECT_EQ(game.XToMove, !x);
        for (Square s : line)
            EXPECT_EQ(view.captions.at(static_cast<std::size_t>(3 * (s.row - 1) + s.col - 1)), name);
    };

    PlayUpToLastMark(winner, line, lineCase.filler);
    ASSERT_FALSE(announced) << "two marks of a line must not win";
    // Taken with two marks of the line in place, so that the calls compared below are those of the
    // last click alone.
    const std::size_t before = view.calls.size();

    Click(line[2]);

    ASSERT_TRUE(announced);
    // The screen is cleared after the announcement, which keeps the winning line visible behind
    // the box; the applause and the new score follow once it is closed.
    EXPECT_EQ(CallsSince(before), (Calls{"mark " + std::to_string(line[2].row) + std::to_string(line[2].col) + " "
                                             + name + (x ? " blue" : " red"),
                                         x ? "play horse.wav" : "play cow.wav", "announce Winner is " + name, "clear",
                                         "play applause.wav", "score" + name + " " + name + " = 1"}));
    EXPECT_EQ(game.XWins, x ? 1 : 0);
    EXPECT_EQ(game.OWins, x ? 0 : 1);
    EXPECT_TRUE(BoardEmpty());

    const std::size_t afterWin = view.calls.size();
    // The board is empty again, so the middle square is free even where it was part of the winning
    // line.
    Click({2, 2});
    EXPECT_EQ(view.calls.at(afterWin), x ? "mark 22 O red" : "mark 22 X blue");
}

INSTANTIATE_TEST_SUITE_P(EachLineForEachSide, CompletedLine,
                         ::testing::Combine(::testing::ValuesIn(Lines), ::testing::Values(Side::X, Side::O)),
                         [](const auto& info) {
                             // Joins both parameters into names such as TopRowForX, which keeps
                             // the sixteen names distinct.
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) == Side::X ? "ForX" : "ForO");
                         });

TEST_F(NoughtsGameTest, MarkCompletingTwoLinesCountsOneWin)
{
    // X's last mark in the top-left corner completes the top row and the left column.
    Play({{1, 2}, {2, 2}, {1, 3}, {2, 3}, {2, 1}, {3, 2}, {3, 1}, {3, 3}});
    // X holds (1,2), (1,3), (2,1) and (3,1), and O the other four squares around the free corner;
    // neither side has a line yet.
    ASSERT_EQ(game.XWins, 0);

    Click({1, 1});

    int announcements = 0;
    // rfind with position 0 looks at the start of the text alone, so it tests for a prefix.
    for (const std::string& call : view.calls)
        announcements += call.rfind("announce", 0) == 0 ? 1 : 0;
    EXPECT_EQ(announcements, 1);
    EXPECT_EQ(game.XWins, 1);
    EXPECT_EQ(game.OWins, 0);
}

TEST_F(NoughtsGameTest, XLinesAreTestedBeforeOLinesAndTheWinEndsThePass)
{
    // Gives O the top row and X the bottom row, a position that play cannot reach. As the top row
    // belongs to O, a search going by place instead of by side would announce O first.
    for (int c = 1; c <= 3; ++c) {
        game.Cells[1][c] = NoughtsGame::MarkO;
        game.Cells[3][c] = NoughtsGame::MarkX;
    }

    game.CheckWinner();

    // A single win: by the time X's is handled the board is empty, and O's line is not counted.
    EXPECT_EQ(view.calls, (Calls{"announce Winner is X", "clear", "play applause.wav", "scoreX X = 1"}));
    EXPECT_EQ(game.OWins, 0);
}

TEST_F(NoughtsGameTest, EmptyLinesNeverWin)
{
    // On a new board each line holds three equal cells, all -1, so a check for equality alone
    // would find a winner here.
    game.CheckWinner();
    Play({{1, 1}, {2, 1}, {1, 2}, {2, 2}}); // two Xs and two Os beside empty squares

    EXPECT_EQ(game.XWins + game.OWins, 0);
    for (const std::string& call : view.calls)
        EXPECT_EQ(call.rfind("announce", 0), std::string::npos) << call;
}

// A way to reach a new game and the first mark expected in it. `before` gets the fixture itself
// and plays through its public members.
struct OpeningCase {
    const char* name;
    std::function<void(NoughtsGameTest&)> before;
    std::string firstMark;
};

void WinTopRow(NoughtsGameTest& t, Side side)
{
    t.PlayToWin(side, Lines[0].line, Lines[0].filler);
}

class NextGameOpening : public NoughtsGameTest, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(NextGameOpening, GoesToTheRightSide)
{
    GetParam().before(*this);
    const std::size_t before = view.calls.size();

    // Free in each case, as every way of getting here leaves an empty board; the recorded mark
    // then tells whose turn it was.
    Click({3, 2});

    ASSERT_GT(view.calls.size(), before);
    EXPECT_EQ(view.calls.at(before), GetParam().firstMark);
}

// ProgramStart does nothing at all, so it shows that a newly constructed game is ready for X
// without a call to Start.
INSTANTIATE_TEST_SUITE_P(
    Openers, NextGameOpening,
    ::testing::Values(OpeningCase{"ProgramStart", [](NoughtsGameTest&) {}, "mark 32 X blue"},
                      OpeningCase{"AfterXWon", [](NoughtsGameTest& t) { WinTopRow(t, Side::X); }, "mark 32 O red"},
                      OpeningCase{"AfterOWon", [](NoughtsGameTest& t) { WinTopRow(t, Side::O); }, "mark 32 X blue"},
                      OpeningCase{"GoWithOToMove",
                                  [](NoughtsGameTest& t) {
                                      // X has moved and O is next, so Go must take the turn back
                                      // to X.
                                      t.Click({1, 1});
                                      t.game.StartGame();
                                  },
                                  "mark 32 X blue"},
                      OpeningCase{"GoAfterXWon",
                                  [](NoughtsGameTest& t) {
                                      // After this win O would open, as AfterXWon shows; Go
                                      // overrides that.
                                      WinTopRow(t, Side::X);
                                      t.game.StartGame();
                                  },
                                  "mark 32 X blue"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoughtsGameTest, GoMidGameEmptiesTheBoardAndPlaysTheDrumsWithoutTouchingScores)
{
    Play({{1, 1}, {2, 2}, {3, 3}});
    const std::size_t before = view.calls.size();

    game.StartGame();

    // The list is compared whole, so a score written by Go would fail the test.
    EXPECT_EQ(CallsSince(before), (Calls{"clear", "play kongas.wav"}));
    EXPECT_TRUE(BoardEmpty());
    EXPECT_TRUE(game.XToMove);
}

TEST_F(NoughtsGameTest, FullBoardWithoutLineStaysUntilGo)
{
    // Set to values other than zero, so that Go resetting them would show.
    game.XWins = 2;
    game.OWins = 3;
    // Fills the board as X O X, X O O, O X X, which holds no line for either side.
    Play({{1, 1}, {1, 2}, {1, 3}, {2, 2}, {2, 1}, {2, 3}, {3, 2}, {3, 1}, {3, 3}});
    const NoughtsGame::Grid full = game.Cells;
    const std::size_t before = view.calls.size();

    // Each of the nine clicks meets a taken square and still runs the check for a winner, which
    // must find nothing.
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c)
            game.SquareClick(r, c);

    EXPECT_EQ(view.calls.size(), before) << "a full board without a line shows and plays nothing";
    EXPECT_EQ(game.Cells, full);

    game.StartGame();

    EXPECT_EQ(CallsSince(before), (Calls{"clear", "play kongas.wav"}));
    EXPECT_TRUE(BoardEmpty());
    EXPECT_EQ(game.XWins, 2);
    EXPECT_EQ(game.OWins, 3);
}

class RunningScore : public NoughtsGameTest, public ::testing::WithParamInterface<Side> {};

TEST_P(RunningScore, CountsEveryWinInThatSidesLabelOnly)
{
    const bool x = GetParam() == Side::X;
    std::vector<std::string> scores;
    // Ten rounds take the count to two digits. From the second round on the losing side opens,
    // which PlayToWin allows for.
    for (int round = 0; round < 10; ++round) {
        PlayToWin(GetParam(), Lines[round % 8].line, Lines[round % 8].filler);
        // The score is the last call of a win, so back() is this round's label.
        scores.push_back(view.calls.back());
    }

    const std::string label = x ? "scoreX X = " : "scoreO O = ";
    EXPECT_EQ(scores.front(), label + "1");
    EXPECT_EQ(scores.back(), label + "10");
    // The other side's label must not be written at all, not even with an unchanged count.
    for (const std::string& call : view.calls)
        EXPECT_EQ(call.rfind(x ? "scoreO" : "scoreX", 0), std::string::npos) << call;
    EXPECT_EQ(x ? game.XWins : game.OWins, 10);
    EXPECT_EQ(x ? game.OWins : game.XWins, 0);
}

INSTANTIATE_TEST_SUITE_P(BothSides, RunningScore, ::testing::Values(Side::X, Side::O),
                         [](const auto& info) { return std::string(info.param == Side::X ? "X" : "O"); });

} // namespace
