/*
 * Runs the board logic against a view that records its calls and a random source that plays back
 * scripted draws. A test loads a board or starts a deal, then clicks, and compares the cells, the
 * counters and the exact order of sounds, labels and announcements. A click is followed by a
 * redraw of the board, and the redraw is where a match with a pattern gets announced. Later tests
 * cover Resolver, which loads an entry and then repeats the last click, and the small search and
 * caption functions.
 */
#include "puzzle/puzzlegame.h"

#include "fakepuzzleview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

namespace {

using Calls = std::vector<std::string>;

struct PuzzleGameTest : ::testing::Test {
    // The view and the random source are declared ahead of the game because members are built in
    // this order and its constructor takes both.
    FakePuzzleView view;
    ScriptedRandom random;
    PuzzleGame game{view, random};

    void Load(const CellList& cells) { game.LoadCells(cells); }
    // Turns a row and column counted from 1 into a cell number from 1 to 16, so row 2, column 3 is
    // 7.
    void Click(int row, int col) { game.CellClick(4 * (row - 1) + col); }
    // Tiles 1..15 with 1 and 2 swapped, so that it matches no pattern, and the blank
    // moved to the given cell.
    static CellList BoardWithBlankAt(int row, int col)
    {
        CellList cells{2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0};
        // For row 2, column 2 this exchanges indexes 15 and 5, which sends tile 6 to the bottom
        // right. For row 4, column 4 it swaps the cell with itself.
        std::swap(cells[15], cells[static_cast<std::size_t>(4 * (row - 1) + col - 1)]);
        return cells;
    }
};

bool IsPermutationOf0To15(const CellList& cells)
{
    CellList sorted = cells;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 16; ++i) {
        if (sorted[static_cast<std::size_t>(i)] != i)
            return false;
    }
    return true;
}

TEST_F(PuzzleGameTest, CancelledStartChangesNothingButTheSeed)
{
    Load(Pattern(3));
    game.SecondsCount = 12;
    game.MoveCount = 7;
    // The view answers 1 by default, which lets a game start; 2 refuses it.
    view.confirmation = 2;

    game.SpeedButton17Click();

    // The generator is reseeded even though the start is refused.
    EXPECT_EQ(random.reseeds, 1);
    EXPECT_EQ(view.calls, (Calls{"ask"}));
    EXPECT_EQ(view.cellWrites, 0);
    EXPECT_EQ(game.Cells(), Pattern(3));
    EXPECT_EQ(game.SecondsCount, 12);
    EXPECT_EQ(game.MoveCount, 7);
}

TEST_F(PuzzleGameTest, ConfirmedStartDiscardsZeroAndRepeatsAndDealsInDrawOrder)
{
    game.SecondsCount = 40;
    game.MoveCount = 9;
    // 0 and repeated tiles are drawn and discarded; the rest fill slots 1..15 in order.
    random.draws = {0, 5, 5, 0, 3, 15, 14, 13, 12, 11, 3, 10, 9, 8, 7, 6, 4, 2, 1};

    game.SpeedButton17Click();

    const CellList expected{5, 3, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 4, 2, 1, 0};
    EXPECT_EQ(game.Cells(), expected);
    // Nineteen draws, four of them discarded, fill the fifteen slots. One draw more would throw in
    // ScriptedRandom, and one left over would fail here.
    EXPECT_TRUE(random.draws.empty());
    EXPECT_EQ(game.SecondsCount, 0);
    EXPECT_EQ(game.MoveCount, 0);
    // No label is rewritten by a Start.
    EXPECT_EQ(view.calls, (Calls{"ask", "play left.wav"}));
    EXPECT_EQ(view.cellWrites, 16);
    EXPECT_EQ(view.captions[0], "5");
    EXPECT_EQ(view.captions[15], "");
}

TEST_F(PuzzleGameTest, RealGeneratorDealsEveryTileOnceWithTheBlankBottomRight)
{
    // The order of these deals is not scripted, so the checks are rules that hold for whatever
    // order comes up.
    ClockSeededRandom clockRandom;
    PuzzleGame realGame{view, clockRandom};
    for (int deal = 0; deal < 50; ++deal) {
        realGame.SpeedButton17Click();
        const CellList cells = realGame.Cells();
        ASSERT_TRUE(IsPermutationOf0To15(cells));
        ASSERT_EQ(cells[15], 0);
    }
}

TEST_F(PuzzleGameTest, DealEqualToHorizontalIsAnnouncedByTheStartItself)
{
    // These draws make the board of entry 2, so the start has to report a win with no click at
    // all.
    random.draws = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    game.SpeedButton17Click();
    EXPECT_EQ(view.calls, (Calls{"ask", "play left.wav", "tag 2", "play applause.wav", "winner"}));
}

struct NeighbourCase {
    int blankRow, blankCol;
    int expectedSlides;
};

class NeighbourTest : public PuzzleGameTest, public ::testing::WithParamInterface<NeighbourCase> {};

TEST_P(NeighbourTest, OnlyCellsBesideTheBlankSlide)
{
    const auto [br, bc, expectedSlides] = GetParam();
    int slides = 0;
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            // Reloaded for each click, since a slide would move the blank for the clicks that
            // follow. The move count runs on across them, so it is read again each time.
            const CellList before = BoardWithBlankAt(br, bc);
            Load(before);
            view.calls.clear();
            const int movesBefore = game.MoveCount;
            Click(row, col);

            // The blank itself gives 0 and a diagonal neighbour gives 2, and neither may slide.
            const bool beside = std::abs(row - br) + std::abs(col - bc) == 1;
            CellList after = before;
            if (beside) {
                ++slides;
                std::swap(after[static_cast<std::size_t>(4 * (br - 1) + bc - 1)],
                          after[static_cast<std::size_t>(4 * (row - 1) + col - 1)]);
                EXPECT_EQ(game.MoveCount, movesBefore + 1);
                EXPECT_EQ(view.calls, (Calls{"moves Moves :" + std::to_string(game.MoveCount), "play ok.wav"}));
            } else {
                EXPECT_EQ(game.MoveCount, movesBefore);
                EXPECT_EQ(view.calls, (Calls{"play uhoh.wav"}));
            }
            EXPECT_EQ(game.Cells(), after) << "click on " << row << "," << col;
            // The clicked cell is recorded for refused clicks too, which matters to Resolver.
            EXPECT_EQ(game.ClickedRow, row);
            EXPECT_EQ(game.ClickedCol, col);
        }
    }
    // Guards against a wrong rule in the loop itself: a corner must give 2 slides, an edge 3 and
    // an inner cell 4.
    EXPECT_EQ(slides, expectedSlides);
}

INSTANTIATE_TEST_SUITE_P(CornerEdgeInside, NeighbourTest,
                         ::testing::Values(NeighbourCase{1, 1, 2}, NeighbourCase{4, 4, 2}, NeighbourCase{1, 4, 2},
                                           NeighbourCase{4, 1, 2}, NeighbourCase{1, 3, 3}, NeighbourCase{3, 1, 3},
                                           NeighbourCase{4, 2, 3}, NeighbourCase{2, 4, 3}, NeighbourCase{2, 2, 4},
                                           NeighbourCase{3, 3, 4}));

TEST_F(PuzzleGameTest, EveryClickRedrawsAllSixteenCells)
{
    Load(BoardWithBlankAt(2, 2));
    // This click slides and the next one is refused, yet both write all 16 cells.
    Click(2, 3);
    EXPECT_EQ(view.cellWrites, 16);
    Click(4, 4);
    EXPECT_EQ(view.cellWrites, 32);
    const CellList shown = game.Cells();
    for (std::size_t i = 0; i < 16; ++i)
        EXPECT_EQ(view.captions[i], Entero(shown[i]));
}

TEST_F(PuzzleGameTest, AllBlankBoardBeforeTheFirstStartCountsMovesBesideCellOneOne)
{
    for (int row = 1; row <= 4; ++row) {
        for (int col = 1; col <= 4; ++col) {
            view.calls.clear();
            const int before = game.MoveCount;
            Click(row, col);
            // The search for the blank takes the first 0 in row order, cell (1,1), so its two
            // neighbours count as moves. Swapping 0 with 0 alters nothing, so (1,1) is still the
            // blank for the later clicks.
            const bool counts = (row == 1 && col == 2) || (row == 2 && col == 1);
            EXPECT_EQ(game.MoveCount, before + (counts ? 1 : 0)) << row << "," << col;
            EXPECT_EQ(view.calls.back(), counts ? "play ok.wav" : "play uhoh.wav");
            EXPECT_EQ(game.Cells(), CellList{}) << "the board stays all blank";
        }
    }
    EXPECT_EQ(game.MoveCount, 2);
}

TEST_F(PuzzleGameTest, BoardWithoutBlankMovesNothingAndPlaysNothing)
{
    CellList noBlank{};
    std::iota(noBlank.begin(), noBlank.end(), 1);
    Load(noBlank);
    // Tiles 1 to 16 leave no blank to measure from, so neither the slide nor the refusal sound
    // happens, while the redraw still does.
    Click(4, 3);
    EXPECT_TRUE(view.calls.empty());
    EXPECT_EQ(view.cellWrites, 16);
    EXPECT_EQ(game.Cells(), noBlank);
}

TEST_F(PuzzleGameTest, EntryNineIsAnnouncedAsEntryFive)
{
    Load(Pattern(9));
    // Entries 5 and 9 hold the same cells, and the lower number is the one reported.
    game.Redibuja();
    EXPECT_EQ(view.tag, 5);
    EXPECT_EQ(view.calls, (Calls{"tag 5", "play applause.wav", "winner"}));
}

TEST_F(PuzzleGameTest, MatchedBoardIsAnnouncedAgainAfterAClickOnItsBlank)
{
    Load(Pattern(3)); // blank at row 3, column 2
    game.MoveCount = 6;
    // A click on the blank is refused and costs no move, but the redraw after it looks for a match
    // again.
    Click(3, 2);
    EXPECT_EQ(view.calls, (Calls{"play uhoh.wav", "tag 3", "play applause.wav", "winner"}));
    EXPECT_EQ(game.MoveCount, 6);
}

TEST_F(PuzzleGameTest, SlideFromAMatchedBoardAnnouncesNothing)
{
    Load(Pattern(3));
    // Set by hand to stand for an earlier win. Leaving the pattern must not reset it.
    view.tag = 3;
    Click(3, 3);
    EXPECT_EQ(view.calls, (Calls{"moves Moves :1", "play ok.wav"}));
    EXPECT_EQ(view.tag, 3) << "the last match is kept";
}

struct ResolverCase {
    int selected;
    // Differs from the selected entry for 9 alone, which is reported as 5.
    int announced;
};

// With nothing clicked yet, the click that Resolver repeats is refused. The loaded entry therefore
// stays whole and is announced at once, with the counters left as they were.
class ResolverBeforeAnyClick : public PuzzleGameTest, public ::testing::WithParamInterface<ResolverCase> {};

TEST_P(ResolverBeforeAnyClick, LoadsAndAnnouncesTheChosenEntry)
{
    const auto [selected, announced] = GetParam();
    view.selectedPattern = selected;
    game.MoveCount = 4;
    game.SecondsCount = 30;
    game.OvalButton3Click();
    EXPECT_EQ(game.Cells(), Pattern(selected));
    EXPECT_EQ(view.calls, (Calls{"play uhoh.wav", "tag " + std::to_string(announced), "play applause.wav", "winner"}));
    EXPECT_EQ(game.MoveCount, 4);
    EXPECT_EQ(game.SecondsCount, 30);
}

INSTANTIATE_TEST_SUITE_P(EveryEntry, ResolverBeforeAnyClick,
                         ::testing::Values(ResolverCase{1, 1}, ResolverCase{2, 2}, ResolverCase{3, 3},
                                           ResolverCase{4, 4}, ResolverCase{5, 5}, ResolverCase{6, 6},
                                           ResolverCase{7, 7}, ResolverCase{8, 8}, ResolverCase{9, 5},
                                           ResolverCase{10, 10}, ResolverCase{11, 11}, ResolverCase{12, 12},
                                           ResolverCase{13, 13}, ResolverCase{14, 14}));

TEST_F(PuzzleGameTest, ResolverSlidesTheLastClickedCellWhenItIsBesideTheLoadedBlank)
{
    Load(BoardWithBlankAt(2, 2));
    Click(4, 4); // not beside the blank: only records the cell
    view.calls.clear();
    view.selectedPattern = 2; // Horizontal: blank at row 4, column 4; (4,4) is the blank itself
    game.OvalButton3Click();
    EXPECT_EQ(view.calls, (Calls{"play uhoh.wav", "tag 2", "play applause.wav", "winner"}));

    Click(4, 3); // slides 15 into the blank
    view.calls.clear();
    // Read after the click above, which has already counted one move.
    const int moves = game.MoveCount;
    game.OvalButton3Click(); // reload Horizontal; (4,3) is beside its blank
    // Loading puts 15 back at (4,3) and the repeated click slides it away again, so the entry is
    // broken before the redraw and no win is announced.
    CellList expected = Pattern(2);
    std::swap(expected[14], expected[15]);
    EXPECT_EQ(game.Cells(), expected);
    EXPECT_EQ(game.MoveCount, moves + 1);
    EXPECT_EQ(view.calls, (Calls{"moves Moves :" + std::to_string(moves + 1), "play ok.wav"}));
}

TEST(Entero, BlankIsEmptyAndNumbersAreDecimal)
{
    EXPECT_EQ(Entero(0), "");
    EXPECT_EQ(Entero(15), "15");
    EXPECT_EQ(Entero(7), "7");
    EXPECT_EQ(Entero(-3), "-3");
}

TEST(Encontrado, LooksOnlyAtTheFirstCountElements)
{
    // 999 fills the slots in between, so a hit can come only from the 5, the 3 or the last 0.
    const CellList deal{5, 3, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 999, 0};
    EXPECT_TRUE(encontrado(deal, 3, 15));
    EXPECT_FALSE(encontrado(deal, 3, 1));
    EXPECT_FALSE(encontrado(deal, 0, 15)) << "slot 16 holds 0 and is ignored";
    EXPECT_TRUE(encontrado(deal, 0, 16));
    // A count of zero or less examines nothing, so even the first element is not found.
    EXPECT_FALSE(encontrado(deal, 5, 0));
    EXPECT_FALSE(encontrado(deal, 5, -2));
}

TEST_F(PuzzleGameTest, EncontradoxFindsTheFirstMatchInRowOrderOrLeavesRowAndColumn)
{
    Load(Pattern(3));
    // Going in, these give how many rows and columns to search. After a hit they hold its
    // position, counted from 1.
    std::int32_t r = 4, c = 4;
    EXPECT_TRUE(game.encontradox(0, r, c));
    EXPECT_EQ(r, 3);
    EXPECT_EQ(c, 2);

    r = 2, c = 4; // only the first two rows: 0 is not there
    EXPECT_FALSE(game.encontradox(0, r, c));
    EXPECT_EQ(r, 2);
    EXPECT_EQ(c, 4);

    // All sixteen cells match now, which shows that the first one in row order is taken.
    Load(CellList{});
    r = 4, c = 4;
    EXPECT_TRUE(game.encontradox(0, r, c));
    EXPECT_EQ(r, 1);
    EXPECT_EQ(c, 1);
}

} // namespace
