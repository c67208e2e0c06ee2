/*
 * Checks the table of winning boards: its contents, and which entries a deal can reach by legal
 * slides. Reachable decides that without a search, by comparing permutation parity with the
 * distance the blank travels. The deal test runs it against each entry and compares the result
 * with the parity of the deal's inversions. Boards are in row order with 0 as the blank; cell
 * indexes start at 0, entry numbers at 1.
 */
#include "puzzle/patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

int BlankIndex(const CellList& cells)
{
    // Gives 16, one past the last cell, when there is no 0, so callers need a board with a blank.
    return static_cast<int>(std::find(cells.begin(), cells.end(), 0) - cells.begin());
}

// Every board one slide away from `cells`.
std::vector<CellList> SingleSlides(const CellList& cells)
{
    std::vector<CellList> result;
    const int blank = BlankIndex(cells);
    const int row = blank / 4, col = blank % 4;
    const int steps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (const auto& step : steps) {
        const int r = row + step[0], c = col + step[1];
        // A blank in a corner leaves two boards, on an edge three, and inside four.
        if (r < 0 || r > 3 || c < 0 || c > 3)
            continue;
        CellList next = cells;
        std::swap(next[static_cast<std::size_t>(blank)], next[static_cast<std::size_t>(4 * r + c)]);
        result.push_back(next);
    }
    return result;
}

// Parity of the permutation that rearranges `from` into `to` (blank included).
int PermutationParity(const CellList& from, const CellList& to)
{
    // Index in `from` of each value. The values must be 0 to 15, once each, as a repeat would
    // overwrite an earlier index.
    std::array<int, 16> where{};
    for (int i = 0; i < 16; ++i)
        where[static_cast<std::size_t>(from[static_cast<std::size_t>(i)])] = i;
    std::array<bool, 16> seen{};
    int parity = 0;
    for (int i = 0; i < 16; ++i) {
        if (seen[static_cast<std::size_t>(i)])
            continue;
        int length = 0;
        for (int j = i; !seen[static_cast<std::size_t>(j)];
             j = where[static_cast<std::size_t>(to[static_cast<std::size_t>(j)])]) {
            seen[static_cast<std::size_t>(j)] = true;
            ++length;
        }
        // A cycle of n cells takes n - 1 swaps. Equal boards give parity 0, and two exchanged
        // tiles give 1.
        parity ^= (length - 1) & 1;
    }
    return parity;
}

// A slide swaps the blank with a neighbour: it flips the permutation's parity and moves
// the blank one step. So a board is reachable from another exactly when the parity of the
// rearrangement equals the parity of the blank's taxicab distance (and on a 4 by 4 board
// every such board is reachable).
bool Reachable(const CellList& from, const CellList& to)
{
    const int a = BlankIndex(from), b = BlankIndex(to);
    const int distance = std::abs(a / 4 - b / 4) + std::abs(a % 4 - b % 4);
    // One slide gives parity 1 and distance 1, so it is reachable. Exchanging two tiles with the
    // blank in place gives 1 against 0, so it is not.
    return PermutationParity(from, to) == (distance & 1);
}

int Inversions(const CellList& deal)
{
    int count = 0;
    // Stops after 15 slots to leave out the blank, which sits last in the deals. The deal that
    // begins 2, 1, 3 has one inversion.
    for (int i = 0; i < 15; ++i)
        for (int j = i + 1; j < 15; ++j)
            count += deal[static_cast<std::size_t>(i)] > deal[static_cast<std::size_t>(j)];
    return count;
}

std::set<int> ReachableEntries(const CellList& deal)
{
    std::set<int> entries;
    for (int k = 1; k <= PatternCount; ++k)
        if (Reachable(deal, Pattern(k)))
            entries.insert(k);
    return entries;
}

TEST(PatternTable, EveryEntryHoldsEachValueOnce)
{
    for (int k = 1; k <= PatternCount; ++k) {
        CellList sorted = Pattern(k);
        std::sort(sorted.begin(), sorted.end());
        for (int v = 0; v < 16; ++v)
            EXPECT_EQ(sorted[static_cast<std::size_t>(v)], v) << "entry " << k;
    }
}

TEST(PatternTable, EntryNineRepeatsEntryFiveUnderItsOwnName)
{
    EXPECT_EQ(Pattern(9), Pattern(5));
    EXPECT_EQ(ModeName(5), "Escalonada A<-");
    EXPECT_EQ(ModeName(9), "Escalonada #4");
    EXPECT_EQ(ModeName(0), "");
    EXPECT_EQ(ModeName(15), "");
}

TEST(PatternTable, NoTwoEntriesDifferBySingleSlide)
{
    for (int k = 1; k <= PatternCount; ++k)
        for (const CellList& slid : SingleSlides(Pattern(k)))
            for (int other = 1; other <= PatternCount; ++other)
                EXPECT_NE(slid, Pattern(other)) << "entry " << k << " slides into entry " << other;
}

TEST(PatternTable, OnlyHorizontalAndVerticalHaveTheBlankBottomRight)
{
    std::set<int> bottomRight;
    for (int k = 1; k <= PatternCount; ++k)
        if (BlankIndex(Pattern(k)) == 15)
            bottomRight.insert(k);
    EXPECT_EQ(bottomRight, (std::set<int>{1, 2}));
}

TEST(PatternTable, InversionParityOfADealDecidesWhichEntriesItCanReach)
{
    // The two sets split entries 1 to 14 with no overlap. The last two deals differ only in the
    // order of their first two tiles, which takes the inversions from 56 to 57 and moves them to
    // the other set.
    const std::set<int> evenReach{1, 2, 3, 4, 5, 6, 9, 14};
    const std::set<int> oddReach{7, 8, 10, 11, 12, 13};
    const CellList deals[] = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0}, {2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0},
        {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {3, 9, 1, 15, 14, 11, 4, 6, 13, 10, 12, 2, 7, 8, 5, 0},
        {9, 3, 1, 15, 14, 11, 4, 6, 13, 10, 12, 2, 7, 8, 5, 0},
    };
    for (const CellList& deal : deals) {
        const bool even = Inversions(deal) % 2 == 0;
        EXPECT_EQ(ReachableEntries(deal), even ? evenReach : oddReach) << Inversions(deal) << " inversions";
    }
}

TEST(SameCells, ComparesUpToAndIncludingTheLastIndex)
{
    CellList a = Pattern(2);
    CellList b = a;
    std::swap(b[14], b[15]);
    EXPECT_TRUE(SameCells(a, b, 13));
    // The swapped cells are 14 and 15. If the argument were a count, 14 would stop just before
    // them and give true.
    EXPECT_FALSE(SameCells(a, b, 14));
    EXPECT_FALSE(SameCells(a, b, 15));
    EXPECT_TRUE(SameCells(a, a, 15));
}

} // namespace
