/*
 * Checks a scroll box's range, its visible height and the limits on its position. The range
 * follows the lowest child of the content, even when that child moves or grows later, and the
 * position moves the content up by the same number of pixels. The fixture shows its window first;
 * the last test works on a hidden box and shows it afterwards.
 */
#include "toolkit/controls/scrollbox.h"

#include "toolkit/controls/label.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// The credits column: a box of 197 by 185 whose content is 1670 pixels tall.
class ScrollBoxTest : public testing::Test {
protected:
    // Declared before box, which is created with it as parent and is deleted by it.
    QWidget window;
    tk::ScrollBox* box = new tk::ScrollBox(&window);
    QWidget* content = new QWidget;
    QWidget* lowest = nullptr;

    void SetUp() override
    {
        window.resize(197, 244);
        box->setGeometry(0, 0, 197, 185);
        box->setWidgetResizable(true); // as a .ui file may say; the box ignores it
        (new QWidget(content))->setGeometry(0, 0, 192, 86);
        lowest = new QWidget(content);
        lowest->setGeometry(18, 1397, 89, 273);
        box->setWidget(content);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
};

TEST_F(ScrollBoxTest, rangeIsTheBottomOfTheLowestChildAndTheBarIsAHairline)
{
    // The lowest child starts at 1397 and is 273 tall: 1397 + 273 = 1670. The viewport loses 4
    // pixels of the height but 5 of the width, which leaves one for the bar.
    EXPECT_EQ(box->range(), 1670);
    EXPECT_EQ(box->visibleHeight(), 181);
    EXPECT_EQ(box->viewport()->width(), 192);
    lowest->setGeometry(18, 1397, 89, 300);
    EXPECT_EQ(box->range(), 1697);
}

TEST_F(ScrollBoxTest, positionIsKeptWithinTheRangeAndMovesTheContent)
{
    EXPECT_EQ(box->position(), 0);
    // The furthest position is range less visible height, 1670 - 181 = 1489, so 1490 and 5000 both
    // end there.
    const struct {
        int asked;
        int kept;
    } cases[] = {{1, 1}, {1470, 1470}, {1489, 1489}, {1490, 1489}, {5000, 1489}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        box->setPosition(c.asked);
        EXPECT_EQ(box->position(), c.kept) << c.asked;
        EXPECT_EQ(content->y(), -c.kept) << c.asked;
    }
}

TEST_F(ScrollBoxTest, aLabelThatSizesItselfLaterGrowsTheRange)
{
    auto* label = new tk::Label(content);
    label->setGeometry(21, 1700, 0, 0);
    label->setLineHeight(13);
    label->show();
    label->setCaption("a\r\nb\r\nc");
    EXPECT_GT(label->height(), 2 * 13);
    // The label's top at 1700 is already below the old bottom of 1670, so the label now sets the
    // range.
    EXPECT_EQ(box->range(), 1700 + label->height());
    box->setPosition(100000);
    EXPECT_EQ(box->position(), box->range() - 181);
}

TEST(ScrollBox, keepsItsPositionWhileHiddenAndShowsItWhenShown)
{
    QWidget dialog;
    auto* box = new tk::ScrollBox(&dialog);
    box->setGeometry(0, 0, 197, 185);
    auto* content = new QWidget;
    (new QWidget(content))->setGeometry(0, 0, 100, 1670);
    box->setWidget(content);
    EXPECT_EQ(box->visibleHeight(), 181);
    box->setPosition(100);
    EXPECT_EQ(box->position(), 100);
    box->setPosition(box->position() + 1);
    EXPECT_EQ(box->position(), 101);
    box->setPosition(3000);
    // The upper limit of 1670 - 181 applies before the first showing too.
    EXPECT_EQ(box->position(), 1489);
    box->setPosition(250);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(box->position(), 250);
    EXPECT_EQ(content->y(), -250);
}

} // namespace
