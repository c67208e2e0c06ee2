// The credits text, checked line by line where the layout depends on it.
#include "puzzle/creditstext.h"

#include <gtest/gtest.h>

#include <algorithm>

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
