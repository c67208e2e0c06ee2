// The credits text, checked line by line where the layout depends on it, and its
// drawings against the arrangements they show.
#include "puzzle/creditstext.h"

#include "puzzle/patterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

TEST(CreditsText, LabelsHoldFiftyFortyNineAndTwentyOneLines)
{
    EXPECT_EQ(credits::LabelLines(1).size(), 50u);
    EXPECT_EQ(credits::LabelLines(2).size(), 49u);
    EXPECT_EQ(credits::LabelLines(3).size(), 21u);
    EXPECT_THROW(credits::LabelLines(4), std::out_of_range);
}

TEST(CreditsText, FirstFourBlocksNameBeforeTheRuleTheOthersAfter)
{
    const auto first = credits::LabelLines(1);
    // Block 4 starts after the heading and three blocks with their separating lines.
    const std::size_t block4 = 9 + 3 * 7;
    EXPECT_EQ(first[block4], "7   11  14   ");
    EXPECT_EQ(first[block4 + 4], "Escalonada");
    EXPECT_EQ(first[block4 + 5], std::string(29, '.'));
    EXPECT_EQ(first[block4 + 6], "");
    EXPECT_EQ(first[block4 + 7], "7  11  14   ");
    EXPECT_EQ(first[block4 + 11], std::string(28, '.'));
    EXPECT_EQ(first[block4 + 12], "Escalonada Abajo-H");
}

TEST(CreditsText, CaptionJoinsTheLinesWithLineBreaksAndNoTrailingBreak)
{
    const std::string caption = credits::LabelCaption(3);
    EXPECT_EQ(caption.rfind("\r\n") + 2 + 29, caption.size());
    EXPECT_EQ(static_cast<std::size_t>(std::count(caption.begin(), caption.end(), '\n')), 20u);
    EXPECT_TRUE(caption.starts_with("1  8    9     \r\n"));
}

namespace {

// Which arrangement of the pattern table each block of the credits draws. Block 5
// repeats entry 4's drawing under a name of its own.
struct DrawnBlock {
    int block;
    int entry;
};

class CreditsDrawing : public testing::TestWithParam<DrawnBlock> {};

std::vector<int> NumbersOf(std::string_view line)
{
    std::vector<int> numbers;
    std::istringstream words{std::string(line)};
    std::string word;
    while (words >> word) {
        std::size_t used = 0;
        numbers.push_back(std::stoi(word, &used));
        EXPECT_EQ(used, word.size()) << "not a number: " << word;
    }
    return numbers;
}

// A drawing line shows its row's four cells in order, the blank either written as 0
// or left out.
TEST_P(CreditsDrawing, EachLineShowsItsRowOfTheArrangement)
{
    const auto& drawing = credits::BlockDrawing(GetParam().block);
    const CellList& entry = Pattern(GetParam().entry);
    for (std::size_t row = 0; row < 4; ++row) {
        SCOPED_TRACE("row " + std::to_string(row + 1) + ": \"" + std::string(drawing[row]) + "\"");
        const std::vector<int> withBlank(entry.begin() + 4 * row, entry.begin() + 4 * row + 4);
        std::vector<int> withoutBlank;
        std::copy_if(withBlank.begin(), withBlank.end(), std::back_inserter(withoutBlank),
                     [](int cell) { return cell != 0; });
        const std::vector<int> drawn = NumbersOf(drawing[row]);
        EXPECT_TRUE(drawn == withBlank || drawn == withoutBlank)
            << testing::PrintToString(drawn) << " draws neither " << testing::PrintToString(withBlank) << " nor "
            << testing::PrintToString(withoutBlank);
    }
}

INSTANTIATE_TEST_SUITE_P(AllBlocks, CreditsDrawing,
                         testing::Values(DrawnBlock{1, 2}, DrawnBlock{2, 1}, DrawnBlock{3, 3}, DrawnBlock{4, 4},
                                         DrawnBlock{5, 4}, DrawnBlock{6, 5}, DrawnBlock{7, 6}, DrawnBlock{8, 7},
                                         DrawnBlock{9, 8}, DrawnBlock{10, 9}, DrawnBlock{11, 10}, DrawnBlock{12, 11},
                                         DrawnBlock{13, 12}, DrawnBlock{14, 13}, DrawnBlock{15, 14}),
                         [](const testing::TestParamInfo<DrawnBlock>& info) {
                             return "Block" + std::to_string(info.param.block);
                         });

} // namespace
