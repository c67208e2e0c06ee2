/*
 * Holds the target arrangements and their names in two parallel tables and compares cell lists.
 * Pattern and ModeName both take a number k counted from 1 and read index k - 1, so an arrangement
 * and its name must keep the same position. The order also decides which name wins, because
 * CheckPatterns searches upwards and stops at the first match.
 */
#include "puzzle/patterns.h"

// Each entry is written as its four rows, top to bottom.
const std::array<CellList, PatternCount> PatternTable{{
    {1, 5, 9, 13, /**/ 2, 6, 10, 14, /**/ 3, 7, 11, 15, /**/ 4, 8, 12, 0},
    {1, 2, 3, 4, /**/ 5, 6, 7, 8, /**/ 9, 10, 11, 12, /**/ 13, 14, 15, 0},
    {1, 2, 3, 4, /**/ 12, 13, 14, 5, /**/ 11, 0, 15, 6, /**/ 10, 9, 8, 7},
    {7, 11, 14, 0, /**/ 4, 8, 12, 15, /**/ 2, 5, 9, 13, /**/ 1, 3, 6, 10},
    {7, 4, 2, 1, /**/ 11, 8, 5, 3, /**/ 14, 12, 9, 6, /**/ 0, 15, 13, 10},
    {0, 15, 14, 13, /**/ 12, 11, 10, 9, /**/ 8, 7, 6, 5, /**/ 4, 3, 2, 1},
    {4, 8, 12, 0, /**/ 3, 7, 11, 15, /**/ 2, 6, 10, 14, /**/ 1, 5, 9, 13},
    {0, 15, 13, 10, /**/ 14, 12, 9, 6, /**/ 11, 8, 5, 3, /**/ 7, 4, 2, 1},
    // The same arrangement as entry 5. The check stops at the first match, so a board
    // in this arrangement is always announced under entry 5's name.
    {7, 4, 2, 1, /**/ 11, 8, 5, 3, /**/ 14, 12, 9, 6, /**/ 0, 15, 13, 10},
    {15, 14, 13, 12, /**/ 4, 3, 2, 11, /**/ 5, 0, 1, 10, /**/ 6, 7, 8, 9},
    {4, 3, 2, 1, /**/ 8, 7, 6, 5, /**/ 12, 11, 10, 9, /**/ 0, 15, 14, 13},
    {1, 2, 3, 4, /**/ 8, 7, 6, 5, /**/ 9, 10, 11, 12, /**/ 0, 15, 14, 13},
    {1, 8, 9, 0, /**/ 2, 7, 10, 15, /**/ 3, 6, 11, 14, /**/ 4, 5, 12, 13},
    {0, 9, 8, 1, /**/ 15, 10, 7, 2, /**/ 14, 11, 6, 3, /**/ 13, 12, 5, 4},
}};

const std::array<std::string_view, PatternCount> ModeNames{
    "Vertical...",           // 1
    "Horizontal...",         // 2
    "Caracol...",            // 3
    "Escalonada A->",        // 4
    "Escalonada A<-",        // 5
    "Incredible Impossible", // 6
    "Vertical inversa",      // 7
    "Escalonada #3",         // 8
    "Escalonada #4",         // 9
    "Caracol #2",            // 10
    "Vertical #2",           // 11
    "Serpiente",             // 12
    "Serpiente #2",          // 13
    "Serpiente #3",          // 14
};

// Any k outside 1..14 throws std::out_of_range; 0 does too, since k - 1 wraps to a huge index.
const CellList& Pattern(int k)
{
    return PatternTable.at(static_cast<std::size_t>(k - 1));
}

std::string_view ModeName(int k)
{
    // Unlike Pattern, this accepts any number, so the check must come before the unchecked index
    // below.
    if (k < 1 || k > PatternCount)
        return {};
    return ModeNames[static_cast<std::size_t>(k - 1)];
}

// With last = 15 all sixteen cells count; with 14 the bottom right one is ignored. A negative last
// compares nothing and gives true, and a last beyond 15 stops at the end of the list.
bool SameCells(const CellList& a, const CellList& b, int last)
{
    for (int i = 0; i <= last && i < static_cast<int>(a.size()); ++i) {
        if (a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)])
            return false;
    }
    return true;
}
