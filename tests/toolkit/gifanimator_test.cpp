/*
 * Plays small GIF files through a GifAnimator and checks loading, timing, the end-of-pass signal
 * and painting. writeGif puts a file in the fixture's temporary folder, setFileName loads it and
 * setAnimate(true) starts a pass; the tests then turn the event loop with processEvents, qWait or
 * a spy's wait while the frames advance. Delays go into writeGif in hundredths of a second but
 * come back in milliseconds, so 5 plays for 50 ms. The waits have upper limits, so a pass that
 * does not end fails its test rather than hanging it.
 */
#include "toolkit/controls/gifanimator.h"

#include "testgif.h"
#include "toolkit/forms/guard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class GifAnimatorTest : public testing::Test {
protected:
    QTemporaryDir folder;
    tk::GifAnimator animator;

    QString writeGif(const std::vector<int>& delays, int width = 4, int height = 3)
    {
        // The counter gives each call a new file name, so a second GIF in one test does not
        // overwrite the first. The local QFile closes on return, which flushes the bytes before
        // the animator reads them.
        const QString path = folder.filePath(QString("anim%1.gif").arg(++written_));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tk::test::makeGif(width, height, delays));
        return path;
    }

    // The frames the animator shows, sampled until the pass ends.
    std::vector<int> framesShownUntilStopped(QSignalSpy& stops)
    {
        // Holds changes only, starting with the frame shown at the call; a frame that comes and
        // goes between two samples is missed.
        std::vector<int> shown{animator.currentFrame()};
        QElapsedTimer limit;
        limit.start();
        while (stops.isEmpty() && limit.elapsed() < 5000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
            // Sampled after the events run, so the return to frame 0 is still recorded when the
            // same round delivers the stop.
            if (animator.currentFrame() != shown.back())
                shown.push_back(animator.currentFrame());
        }
        return shown;
    }

private:
    int written_ = 0;
};

TEST_F(GifAnimatorTest, decodesEveryFrameWithItsDelayHeldWithin50And10000Ms)
{
    animator.setFileName(writeGif({10, 0, 3, 20, 2000}, 7, 5));
    EXPECT_EQ(animator.frameCount(), 5);
    EXPECT_EQ(animator.frameDelaysMs(), (std::vector<int>{100, 50, 50, 200, 10000}));
    EXPECT_EQ(animator.currentFrame(), 0);
    EXPECT_FALSE(animator.animate());
    EXPECT_EQ(animator.sizeHint(), QSize(7, 5));
}

TEST_F(GifAnimatorTest, onePassShowsEveryFrameForItsDelayThenRestsOnFrameZero)
{
    animator.setFileName(writeGif({5, 5, 10}));
    QSignalSpy stops(&animator, &tk::GifAnimator::stopped);
    QThread* handlerThread = nullptr;
    // With no receiver object the lambda runs directly in the emitting thread, so handlerThread
    // tells where the signal was raised.
    QObject::connect(&animator, &tk::GifAnimator::stopped, [&] { handlerThread = QThread::currentThread(); });

    QElapsedTimer clock;
    clock.start();
    animator.setAnimate(true);
    EXPECT_TRUE(animator.animate());
    const std::vector<int> shown = framesShownUntilStopped(stops);
    const qint64 took = clock.elapsed();

    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0}));
    // The delays add up to 200 ms; 5 ms of slack allows for timers that fire slightly early.
    EXPECT_GE(took, 50 + 50 + 100 - 5);
    EXPECT_EQ(stops.size(), 1);
    EXPECT_EQ(handlerThread, QThread::currentThread());
    EXPECT_FALSE(animator.animate());
    // Longer than a whole 200 ms pass, so an unwanted second pass would have reported its end by
    // now.
    QTest::qWait(250);
    EXPECT_EQ(stops.size(), 1) << "a pass reports its end once";
    EXPECT_EQ(animator.currentFrame(), 0);
}

TEST_F(GifAnimatorTest, aRequestDuringAPassIsIgnoredAndTheNextRequestPlaysAgain)
{
    animator.setFileName(writeGif({5, 10, 5}));
    QSignalSpy stops(&animator, &tk::GifAnimator::stopped);
    animator.setAnimate(true);
    // Frame 1 has the longest delay, 100 ms, which leaves time to make the second request while it
    // is still showing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return animator.currentFrame() == 1; }, 2000));
    animator.setAnimate(true);
    EXPECT_EQ(animator.currentFrame(), 1) << "the pass must go on, not start again";
    EXPECT_TRUE(stops.wait(2000));
    QTest::qWait(200);
    EXPECT_EQ(stops.size(), 1);

    animator.setAnimate(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return stops.size() == 2; }, 2000));
}

TEST_F(GifAnimatorTest, aPassGoesOnWhileTheControlIsHidden)
{
    QWidget dialog;
    auto* hidden = new tk::GifAnimator(&dialog);
    hidden->setFileName(writeGif({5, 5, 5}));
    QSignalSpy stops(hidden, &tk::GifAnimator::stopped);
    dialog.show();
    hidden->setAnimate(true);
    dialog.hide();
    EXPECT_TRUE(stops.wait(2000));
    EXPECT_EQ(hidden->currentFrame(), 0);
}

TEST_F(GifAnimatorTest, loopingPlaysPassAfterPassUntilStopped)
{
    animator.setFileName(writeGif({5, 5}));
    animator.setLoop(true);
    QSignalSpy stops(&animator, &tk::GifAnimator::stopped);
    animator.setAnimate(true);
    // Three passes of 100 ms fit in this wait, and none of them may emit stopped.
    QTest::qWait(350);
    EXPECT_TRUE(animator.animate());
    EXPECT_TRUE(stops.isEmpty());
    animator.setAnimate(false);
    EXPECT_FALSE(animator.animate());
    EXPECT_EQ(animator.currentFrame(), 0);
}

TEST_F(GifAnimatorTest, aFileThatIsNoGifLeavesNoFramesAndARequestFails)
{
    const QString path = folder.filePath("broken.gif");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 20 bytes reach past the 13-byte header and screen descriptor but are too few for even one
    // image descriptor.
    file.write(tk::test::makeGif(4, 3, {5}).left(20));
    file.close();
    for (const QString& name : {path, folder.filePath("missing.gif")}) {
        animator.setFileName(name);
        EXPECT_EQ(animator.frameCount(), 0);
        EXPECT_THROW(animator.setAnimate(true), tk::Failure);
        EXPECT_FALSE(animator.animate());
    }
}

TEST_F(GifAnimatorTest, drawsTheFrameAtItsOwnSizeFromTheTopLeft)
{
    animator.setFileName(writeGif({5, 5}, 4, 3));
    animator.resize(10, 8);
    const QImage look = animator.grab().toImage();
    EXPECT_EQ(look.pixelColor(0, 0), QColor(Qt::black));
    EXPECT_EQ(look.pixelColor(3, 2), QColor(Qt::black));
    // Lies inside the 10 by 8 control but outside the 4 by 3 frame, so stretching would blacken
    // it; centring would leave (0, 0) uncovered instead.
    EXPECT_NE(look.pixelColor(8, 6), QColor(Qt::black));
}

} // namespace
