/*
 * Checks how label text is cut into lines and when tk::Label takes its size from that text. A
 * label placed with zero width and height follows its caption, font and line pitch, while one
 * given a real size keeps it until auto-sizing is turned on. Expected sizes are computed from the
 * label's own font, so the tests don't depend on which font the machine has.
 */
#include "toolkit/controls/label.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

TEST(Label, breaksLinesAtCrLfALoneCrAndALoneLf)
{
    // CR LF is one break but LF CR is two, so "a\n\rb" gives an empty line in the middle. A break
    // at the very end leaves an empty last line, and empty text is one empty line, not none.
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"Are you\r\nsure...", {"Are you", "sure..."}},
        {"Watch directly to the camara\rand press this button",
         {"Watch directly to the camara", "and press this button"}},
        {"one\ntwo", {"one", "two"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"last line empty\r\n", {"last line empty", ""}},
        {"      15  14  13   ", {"      15  14  13   "}},
        {"", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::splitLines(c.text), c.lines) << c.text;
}

TEST(Label, keepsTheCaptionAsSet)
{
    tk::Label label;
    label.setCaption("Mire directamente a la camara \r\ny presione este boton.");
    EXPECT_EQ(label.caption(), "Mire directamente a la camara \r\ny presione este boton.");
    EXPECT_EQ(label.lines().size(), 2);
}

TEST(Label, sizesItselfToItsTextWhenItHasNoWidthOfItsOwn)
{
    QWidget parent;
    auto* label = new tk::Label(&parent);
    label->setGeometry(8, 13, 0, 0);
    label->setCaption("Secons :95");
    const QFontMetrics metrics(label->font());
    EXPECT_EQ(label->width(), metrics.horizontalAdvance("Secons :95"));
    EXPECT_EQ(label->height(), metrics.height());
    EXPECT_EQ(label->pos(), QPoint(8, 13));
    EXPECT_TRUE(label->autoSize());

    label->setCaption("Secons :1000");
    EXPECT_EQ(label->width(), metrics.horizontalAdvance("Secons :1000"));

    // A font set after the caption (as the form's fontHeight is) sizes it again.
    QFont big = label->font();
    big.setPixelSize(37);
    label->setFont(big);
    EXPECT_EQ(label->height(), QFontMetrics(big).height());
}

// Whatever the window, its property "settingUp" holds the sizing back until the label
// is first shown.
TEST(Label, waitsForItsFirstShowingWhileItsWindowIsSettingUp)
{
    for (const bool settingUp : {false, true}) {
        QWidget window;
        window.setProperty("settingUp", settingUp);
        auto* label = new tk::Label(&window);
        label->setGeometry(8, 13, 0, 0);
        label->setCaption("Secons :95");
        // One comparison serves both passes: the width must still be 0 while the window is
        // settingUp, and must already be set when it is not.
        EXPECT_EQ(label->width() == 0, settingUp) << settingUp;
        // Cleared before the showing, so both passes end with the label at its sizeHint.
        window.setProperty("settingUp", false);
        window.show();
        EXPECT_EQ(label->size(), label->sizeHint()) << settingUp;
    }
}

TEST(Label, keepsTheSizeTheFormGivesIt)
{
    QWidget parent;
    auto* label = new tk::Label(&parent);
    label->setGeometry(10, 14, 175, 134);
    label->setCaption("Are you\r\nsure...");
    EXPECT_EQ(label->size(), QSize(175, 134));
    EXPECT_FALSE(label->autoSize());
    label->setAutoSize(true);
    // Only a change is asserted, because the new size depends on the font.
    EXPECT_NE(label->size(), QSize(175, 134));
}

TEST(Label, aFixedLinePitchSetsTheLineSpacing)
{
    QWidget parent;
    auto* label = new tk::Label(&parent);
    label->setGeometry(24, 112, 0, 0);
    label->setLineHeight(13);
    QStringList fifty;
    for (int i = 0; i < 50; ++i)
        fifty << QString::number(i);
    label->setCaption(fifty.join("\r\n"));
    // Fifty lines have 49 steps of 13 pixels between them, 637 in all; the last line then adds the
    // font's whole height, not another 13.
    EXPECT_EQ(label->height(), 49 * 13 + QFontMetrics(label->font()).height());
}

} // namespace
