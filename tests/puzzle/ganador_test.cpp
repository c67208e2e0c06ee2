// The winner dialog: reached through real clicks, its texts, its clip, and a missing clip.
#include "clipwriter.h"
#include "tests/puzzle/tilorafixture.h"
#include "tests/support/modal.h"
#include "toolkit/controls/animate.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

using Winner = TiloraWindows;

namespace {

std::vector<QString> Sounds(std::initializer_list<const char*> names)
{
    // QString elements let the list compare directly with played(), which returns the same vector
    // type.
    std::vector<QString> sounds;
    for (const char* name : names)
        sounds.push_back(QString::fromLatin1(name));
    return sounds;
}

// A square RLE8 clip of one frame, green but for its top-left pixel (the transparent key).
std::vector<std::uint8_t> greenSquareClip(int side)
{
    namespace clips = tk::avi::testclips;
    clips::Rle8 rows;
    // A run's length has to fit in one byte, so a longer row is split: 256 pixels become runs of
    // 255 and 1, and 4096 become sixteen runs of 255 and one of 16. The count drops to zero or
    // below after the last run, which ends the loop.
    const auto fill = [&rows](int count) {
        for (; count > 0; count -= 255)
            rows.run(static_cast<std::uint8_t>(std::min(count, 255)), 1);
    };
    for (int row = 0; row < side; ++row) { // the bottom row first
        // The last row written is the top one. Its first pixel takes palette index 0 and the rest
        // index 1, so the row still adds up to the full side.
        if (row == side - 1) {
            rows.run(1, 0);
            fill(side - 1);
        } else {
            fill(side);
        }
        rows.endOfLine();
    }
    clips::ClipRecipe recipe;
    recipe.width = side;
    recipe.height = side;
    recipe.compression = 1;
    // Index 1 is the exact green that WinnerClip looks for under OK.
    recipe.palette = {0x000000, 0x00FF00};
    recipe.frames = {rows.endOfBitmap().bytes()};
    return clips::writeClip(recipe).bytes;
}

} // namespace

// Clips larger than the 60 by 39 laid out for the control, one for each side given.
class WinnerClip : public TiloraWindows, public ::testing::WithParamInterface<int> {};

TEST_P(WinnerClip, OkStaysVisibleAndTakesItsClick)
{
    const int side = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("cool.avi"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::vector<std::uint8_t> bytes = greenSquareClip(side);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    // Closing flushes the bytes, so the whole clip is on disk before loadPattern opens the dialog.
    file.close();
    const QString workingDirectory = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    QRect clipPlace;
    QRgb underOk = 0;
    bool okClosed = false;
    // Armed before loadPattern, because the dialog runs inside that call. The results go into
    // outer variables, since by the time they are checked the dialog has closed.
    tk::test::whenModal([&](QWidget*) {
        auto* ok = control<QAbstractButton>(Ganador, "OvalButton1");
        clipPlace = control<tk::Animate>(Ganador, "Animate1")->geometry();
        // Taken before the click, while the dialog is still up. The grab includes child controls,
        // so the pixel at the middle of OK shows whichever control lies on top there.
        underOk = Ganador->grab().toImage().pixel(ok->mapTo(Ganador, ok->rect().center()));
        click(ok);
        okClosed = Ganador->ModalResult() != 0;
        if (!okClosed)
            Ganador->close(); // so that the test goes on
    });
    loadPattern(3);
    QDir::setCurrent(workingDirectory);
    // The clip keeps its top-left corner and takes its full size: a side of 256 spans x 325 to 580
    // and y 92 to 347.
    EXPECT_EQ(clipPlace, QRect(325, 92, side, side));
    // The mask drops the alpha byte, leaving only the colour to compare.
    EXPECT_NE(underOk & 0xFFFFFFu, 0x00FF00u) << "the clip covers OK";
    EXPECT_TRUE(okClosed) << "OK took no click";
    EXPECT_FALSE(Ganador->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Sides, WinnerClip, ::testing::Values(256, 4096));

TEST_F(Winner, SlidingBackIntoAnArrangementIsAnnouncedWithTimeMovesAndName)
{
    answerWinner();
    loadPattern(2); // no cell clicked yet: the loaded arrangement is announced at once
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(winnerModeName, QStringLiteral("Horizontal..."));

    clickTile(15); // beside the blank: slides, no arrangement
    EXPECT_EQ(winners, 1);
    // Set by hand so that the expected time line does not depend on how long the test takes.
    Main->SecondsCount = 95;
    answerWinner();
    // The first slide moved the blank to cell 15 and its tile to cell 16, so clicking 16 undoes
    // it. Both slides count, hence 2 moves.
    clickTile(16); // slides back
    EXPECT_EQ(winners, 2);
    EXPECT_EQ(winnerTimeLine, QStringLiteral("95 Secons  2 Moves"));
    EXPECT_EQ(winnerModeName, QStringLiteral("Horizontal..."));
    EXPECT_EQ(Main->Tag(), 2);
    // Each slide plays ok.wav and each win applause.wav; the second applause follows the slide
    // that completes the arrangement.
    EXPECT_EQ(played(), Sounds({"uhoh.wav", "applause.wav", "ok.wav", "ok.wav", "applause.wav"}));
    EXPECT_FALSE(Ganador->isVisible());
}

// The entry to load, the entry number the main window's tag must then hold, and the name the
// dialog must show.
struct NamedEntry {
    int selected;
    int tag;
    const char* name;
};

class WinnerName : public TiloraWindows, public ::testing::WithParamInterface<NamedEntry> {};

TEST_P(WinnerName, ShowsTheNameOfTheFirstMatchingEntry)
{
    // Both counts are set before loading and must reach the dialog unchanged, so loading an
    // arrangement does not reset them.
    Main->SecondsCount = 95;
    Main->MoveCount = 41;
    answerWinner();
    loadPattern(GetParam().selected);
    EXPECT_EQ(winners, 1);
    EXPECT_EQ(Main->Tag(), GetParam().tag);
    EXPECT_EQ(winnerModeName, QString::fromUtf8(GetParam().name));
    EXPECT_EQ(winnerTimeLine, QStringLiteral("95 Secons  41 Moves"));
}

// Entry 9 is reported as entry 5, tag and name alike, while 5, 6 and 14 are reported as
// themselves.
INSTANTIATE_TEST_SUITE_P(Entries, WinnerName,
                         ::testing::Values(NamedEntry{9, 5, "Escalonada A<-"}, NamedEntry{5, 5, "Escalonada A<-"},
                                           NamedEntry{6, 6, "Incredible Impossible"},
                                           NamedEntry{14, 14, "Serpiente #3"}));

TEST_F(Winner, OkStopsTheClipAndTheCloseBoxLeavesItPlaying)
{
    auto* clip = control<tk::Animate>(Ganador, "Animate1");
    tk::test::whenModal([&](QWidget*) {
        EXPECT_TRUE(clip->active());
        Ganador->close();
    });
    loadPattern(3);
    EXPECT_TRUE(clip->active()) << "closed by its close box, the clip plays on";

    tk::test::whenModal([&](QWidget*) {
        EXPECT_TRUE(clip->active());
        click(control<QAbstractButton>(Ganador, "OvalButton1"));
    });
    // The board is still in the winning arrangement, so this click opens the dialog a second time
    // without a new load.
    clickTile(10); // the blank of the spiral: announced again
    EXPECT_FALSE(clip->active());
    // OK also leaves the clip at its first frame.
    EXPECT_EQ(clip->currentFrame(), 0);
}

TEST_F(Winner, MissingClipShowsTheErrorBoxAndKeepsTheModeBox)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const QString workingDirectory = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(empty.path()));

    for (int entry : {4, 12}) {
        QString errorText;
        QString errorTitle;
        tk::test::whenModal([&](QWidget* active) {
            auto* box = qobject_cast<QMessageBox*>(active);
            ASSERT_NE(box, nullptr);
            errorText = box->text();
            errorTitle = box->windowTitle();
            // The winner dialog follows the error box, so its answer is armed while the box is
            // still open, before the click that dismisses it.
            answerWinner();
            tk::test::clickMessageBoxOk(box);
        });
        // A different count in each pass shows that the time line was written by this dialog and
        // not left from the previous one. The seconds are not set, so only the end of the line is
        // compared.
        Main->MoveCount = entry;
        loadPattern(entry);
        EXPECT_EQ(errorText, QStringLiteral("Cannot open AVI."));
        EXPECT_EQ(errorTitle, QStringLiteral("Tilora..."));
        EXPECT_TRUE(winnerTimeLine.endsWith(QStringLiteral(" Secons  %1 Moves").arg(entry)))
            << winnerTimeLine.toStdString();
        EXPECT_EQ(winnerModeName, QString()) << "the name is not written when the clip fails";
    }
    EXPECT_EQ(winners, 2);
    QDir::setCurrent(workingDirectory);
}
