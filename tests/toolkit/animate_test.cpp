/*
 * Checks tk::Animate against a sample clip whose frames, size and timing are known: when it opens,
 * how it loops and rests, what it paints, and how it fails. The fixture builds the clip's bytes
 * from its recipe and writes them to a temporary folder that it makes the current directory, so
 * the tests can use bare file names. The clip's own data then serves as the expected values.
 */
#include "toolkit/controls/animate.h"

#include "sampleclips.h"
#include "toolkit/forms/guard.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using tk::avi::testclips::sampleClips;

// Runs in a folder of its own, as the program runs beside its clip.
class AnimateTest : public testing::Test {
protected:
    // Declared before the dialog, so destroyed after it: the folder outlives the control that
    // plays from it.
    QTemporaryDir folder;
    // Read while the fixture is constructed, before SetUp changes the process-wide working
    // directory.
    QString previous = QDir::currentPath();
    QWidget dialog;
    tk::Animate* animate = new tk::Animate(&dialog);
    tk::avi::testclips::SampleClip clip = sampleClips().front();

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        QDir::setCurrent(folder.path());
        // Both temporary vectors live until the whole expression ends, and QByteArray copies the
        // bytes.
        write("cool.avi", QByteArray(reinterpret_cast<const char*>(writeClip().data()),
                                     static_cast<qsizetype>(writeClip().size())));
        dialog.resize(398, 273);
        animate->setGeometry(325, 92, 60, 39);
        animate->setFileName("cool.avi");
    }
    // Runs before the members are destroyed, so the process has left the folder by the time it is
    // removed.
    void TearDown() override { QDir::setCurrent(previous); }

    std::vector<std::uint8_t> writeClip() const { return tk::avi::testclips::writeClip(clip.recipe).bytes; }

    static void write(const QString& name, const QByteArray& bytes)
    {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(AnimateTest, opensAtTheFirstActivationAndTakesTheClipsFrameSizeFromItsTopLeftCorner)
{
    EXPECT_FALSE(animate->isOpen());
    animate->setActive(true);
    EXPECT_TRUE(animate->active());
    EXPECT_EQ(animate->frameCount(), static_cast<int>(clip.frames.size()));
    EXPECT_EQ(animate->geometry(), QRect(325, 92, clip.width, clip.height));
    EXPECT_EQ(animate->frameIntervalMs(), clip.frameMicros / 1000);
    // Whatever its size, it takes no click from the controls it covers.
    EXPECT_TRUE(animate->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(AnimateTest, loopsWhileActiveAndRestsOnTheFirstFrameWhenMadeInactive)
{
    animate->setActive(true);
    std::vector<bool> seen(static_cast<std::size_t>(animate->frameCount()));
    // Counts the times the frame number drops: 0, 1, 2, 0 is one wrap. Two wraps enclose a full
    // pass, so the clip needs at least two frames.
    int wraps = 0;
    int last = animate->currentFrame();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const int now = animate->currentFrame();
            seen[static_cast<std::size_t>(now)] = true;
            if (now < last)
                ++wraps;
            last = now;
            return wraps >= 2;
        },
        5000));
    EXPECT_TRUE(std::all_of(seen.begin(), seen.end(), [](bool s) { return s; }));

    animate->setActive(false);
    EXPECT_FALSE(animate->active());
    EXPECT_EQ(animate->currentFrame(), 0);
    // Gives a timer left running the time to move the frame on.
    QTest::qWait(3 * animate->frameIntervalMs());
    EXPECT_EQ(animate->currentFrame(), 0);
}

TEST_F(AnimateTest, settingTheStateItHasDoesNothing)
{
    animate->setActive(false);
    EXPECT_FALSE(animate->isOpen()) << "made inactive, it has no reason to open the clip";
    animate->setActive(true);
    // Waits to leave frame 0, since a restart from there could not be told from going on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return animate->currentFrame() != 0; }, 2000));
    const int playing = animate->currentFrame();
    animate->setActive(true);
    EXPECT_EQ(animate->currentFrame(), playing) << "an active clip goes on where it is";
}

TEST_F(AnimateTest, theFirstFramesTopLeftColourIsTransparent)
{
    // Activation opens the clip; deactivation then puts it back on the first frame, which the
    // pixels are compared with.
    animate->setActive(true);
    animate->setActive(false);
    QImage look(animate->size(), QImage::Format_ARGB32);
    look.fill(QColor(1, 2, 3));
    // DrawChildren alone leaves out the widget's background, so the fill shows through transparent
    // pixels.
    animate->render(&look, QPoint(), QRegion(), QWidget::DrawChildren);
    const std::uint32_t key = clip.frames.front().front();
    for (int y = 0; y < clip.height; ++y) {
        for (int x = 0; x < clip.width; ++x) {
            // Frames are stored row by row: at width 4, pixel (1, 2) is at index 9.
            const std::uint32_t pixel = clip.frames.front()[static_cast<std::size_t>(y * clip.width + x)];
            const QColor expected = pixel == key ? QColor(1, 2, 3) : QColor::fromRgb(pixel);
            EXPECT_EQ(look.pixelColor(x, y), expected) << x << "," << y;
        }
    }
}

TEST_F(AnimateTest, aClipThatCannotBeOpenedFailsWithCannotOpenAviAndStaysInactive)
{
    write("garbage.avi", "RIFF\x10\0\0\0AVI LIST");
    auto truncated = writeClip();
    truncated.resize(truncated.size() / 2);
    write("cut.avi",
          QByteArray(reinterpret_cast<const char*>(truncated.data()), static_cast<qsizetype>(truncated.size())));
    QDir().mkdir("folder.avi");
    ASSERT_EQ(::mkfifo("pipe.avi", 0600), 0); // no one writes to it: opening it to read would wait
    for (const char* name : {"missing.avi", "garbage.avi", "cut.avi", "folder.avi", "pipe.avi", ""}) {
        animate->setFileName(name);
        try {
            animate->setActive(true);
            // Reached when setActive returns without throwing; the loop still goes on to the next
            // name.
            ADD_FAILURE() << name << " opened";
        } catch (const tk::Failure& failure) {
            EXPECT_STREQ(failure.what(), "Cannot open AVI") << name;
        }
        EXPECT_FALSE(animate->active()) << name;
        EXPECT_FALSE(animate->isOpen()) << name;
    }
}

} // namespace
