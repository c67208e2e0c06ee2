// The three texts of the credits column: a heading, then a block for each arrangement,
// drawn in four lines of numbers and named, separated by rules of full stops.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace credits {

// The copyright line, shown in the main window and near the top of the credits.
inline constexpr std::string_view CopyrightLine = "\xC2\xA9 2026 Tilora team";

// The credits draw fifteen arrangements, numbered 1..15 from the top of the column.
inline constexpr int BlockCount = 15;

// The four lines that draw block 1..15, top to bottom, spaces included.
const std::array<std::string_view, 4>& BlockDrawing(int block);

// The lines of credits label 1, 2 or 3, top to bottom.
std::vector<std::string> LabelLines(int label);

// The same lines joined by line breaks, as a label's caption.
std::string LabelCaption(int label);

} // namespace credits
