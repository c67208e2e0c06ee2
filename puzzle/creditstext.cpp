/*
 * Builds the captions of the credits column from one table of drawn arrangements. LabelCaption
 * joins the lines it gets from LabelLines, which adds the fixed text and lets AppendBlocks turn a
 * range of blocks into lines. The labels take blocks 1 to 6, 7 to 13 and 14 to 15, so each block
 * appears once; adding or removing a block means changing these ranges as well.
 */
#include "puzzle/creditstext.h"

#include <array>
#include <stdexcept>

namespace credits {
namespace {

// An arrangement as the credits draw it. The first four blocks name their drawing
// before the rule, the others after it.
struct Block {
    std::array<std::string_view, 4> drawing;
    // The number of full stops in the rule, set for each block separately.
    int ruleLength;
    std::string_view name;
};

// The position here is the credits' own numbering, not that of PatternTable: block 1 is
// "Horizontal", while entry 1 there is the vertical arrangement.
constexpr std::array<Block, BlockCount> Blocks{{
    {{"1    2  3   4", "5    6  7   8", "9   10 11 12", "13 14 15"}, 29, "Horizontal"},
    {{"1    5   9     13", "2    6   10   14", "3    7   11   15", "4    8   12"}, 29, "Vertical"},
    {{"1    2    3     4", "12  13  14   5", "11        15   6", "10    9   8    7"}, 30, "Caracol"},
    {{"7   11  14   ", "4    8   12   15", "2    5     9   13", "1    3     6   10"}, 29, "Escalonada"},
    {{"7  11  14   ", "4   8   12   15", "2   5     9   13", "1   3     6   10"}, 28, "Escalonada Abajo-H"},
    {{"7      4    2  1 ", "11    8    5  3", "14  12    9   6", "0    15  13  10"}, 24, "Escalonada Arriba- Abajo"},
    {{"      15  14  13   ", "12  11  10    9", "8     7     6    5", "4     3     2    1"}, 25, "El imposible"},
    {{"4    8   12   ", "3    7   11   15", "2    6   10   14", "1    5    9   13"}, 26, "Vertical Inversa"},
    {{"      15  13  10  ", "14  12    9    6  ", "11    8    5    3", "  7    4    2    1"}, 26, "Escalonada #3"},
    {{"  7     4    2  1  ", "11     8    5  3  ", "14   12   9   6  ", "     15   13 10"}, 28, "escalonada #4"},
    {{"15  14  13  12", "  4    3    2  11", "  5         1   10", "  6    7   8     9"}, 26, "Caracol #2"},
    {{"4      3    2    1", "8      7    6    5", "12  11  10    9        ", "     15  14  13"}, 27, "Vertical #2"},
    {{"1  2  3  4  ", "8  7  6  5", "9  10  11  12", "0  15  14  13"}, 28, "Serpiente "},
    {{"1  8    9     ", "2  7  10  15", "3  6  11  14", "4  5  12  13"}, 27, "Serpiente #2"},
    {{"        9   8  1 ", "15  10   7  2", "14  11   6  3", "13  12   5  4"}, 27, "Serpiente #3"},
}};

// Depends on the table's order: moving a block across this limit also moves its name to the other
// side of its rule.
constexpr int NamedBeforeRule = 4;

// The length must not be negative, because the cast would turn it into a huge count.
std::string Rule(int length)
{
    return std::string(static_cast<std::size_t>(length), '.');
}

// Appends blocks first..last (1-based), an empty line between two of them.
void AppendBlocks(std::vector<std::string>& lines, int first, int last)
{
    for (int number = first; number <= last; ++number) {
        const Block& block = Blocks[static_cast<std::size_t>(number - 1)];
        // The first block of a range gets no empty line, so a caller that wants a gap above it
        // adds one, as label 1 does after "Games".
        if (number > first)
            lines.emplace_back();
        for (std::string_view line : block.drawing)
            lines.emplace_back(line);
        if (number <= NamedBeforeRule) {
            lines.emplace_back(block.name);
            lines.push_back(Rule(block.ruleLength));
        } else {
            lines.push_back(Rule(block.ruleLength));
            lines.emplace_back(block.name);
        }
    }
}

} // namespace

// Block 0 wraps to a huge index in the cast, so at() throws for it just as it does for 16.
const std::array<std::string_view, 4>& BlockDrawing(int block)
{
    return Blocks.at(static_cast<std::size_t>(block - 1)).drawing;
}

std::vector<std::string> LabelLines(int label)
{
    std::vector<std::string> lines;
    switch (label) {
    case 1:
        lines = {"Tilora", "", std::string(CopyrightLine), "", "Freeware...........", "", "", "Games", ""};
        AppendBlocks(lines, 1, 6);
        break;
    case 2:
        AppendBlocks(lines, 7, 13);
        // This is a line of fifteen spaces, not an empty one.
        lines.emplace_back(15, ' ');
        break;
    case 3:
        AppendBlocks(lines, 14, 15);
        // Five empty lines set the hint apart from the last block.
        lines.insert(lines.end(), 5, std::string());
        lines.emplace_back("Try \"Alt+TENTH\"");
        lines.emplace_back();
        lines.push_back(Rule(29));
        break;
    default:
        throw std::out_of_range("credits label " + std::to_string(label));
    }
    return lines;
}

std::string LabelCaption(int label)
{
    const std::vector<std::string> lines = LabelLines(label);
    std::string caption = lines.front();
    // Starting at 1 puts a break between lines only, with none before the first or after the last.
    // front() is valid because each accepted label yields at least one line.
    for (std::size_t i = 1; i < lines.size(); ++i)
        caption += "\r\n" + lines[i];
    return caption;
}

} // namespace credits
