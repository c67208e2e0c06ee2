// The fourteen named target arrangements the board is compared with after every redraw.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Sixteen cell values in row order; 0 is the blank.
using CellList = std::array<std::int32_t, 16>;

inline constexpr std::int32_t PatternCount = 14;

// Entries 1..14 live at indexes 0..13.
extern const std::array<CellList, PatternCount> PatternTable;
extern const std::array<std::string_view, PatternCount> ModeNames;

// Entry k (1..14) of the table.
const CellList& Pattern(int k);
// The display name of entry k (1..14); the empty text for any other k (no win yet).
std::string_view ModeName(int k);

// True when a and b agree at every index 0..last.
bool SameCells(const CellList& a, const CellList& b, int last);
