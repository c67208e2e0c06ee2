// The photo sequence: the shutter dialog's animation, the progress window's timer
// events and the full-screen picture.
#include "camera/tform1.h"
#include "camera/tfoto.h"
#include "camera/tfotografia.h"
#include "camera/tprogreso.h"
#include "tests/camera/pixorafixture.h"
#include "tests/support/keptenvironment.h"
#include "tests/support/modal.h"
#include "toolkit/controls/gifanimator.h"
#include "toolkit/controls/picture.h"
#include "toolkit/controls/speedbutton.h"
#include "toolkit/rules/titlebar.h"

#include <QApplication>
#include <QFontMetrics>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <numeric>
#include <vector>

namespace {

class PhotoSequence : public PixoraWindows {
protected:
    tk::GifAnimator* animator = control<tk::GifAnimator>(Foto, "RxGIFAnimator1");
    QPushButton* shutterOk = control<QPushButton>(Foto, "Button1");
    QProgressBar* bar = control<QProgressBar>(Progreso, "ProgressBar1");
    QPushButton* seePhoto = control<QPushButton>(Progreso, "Button1");

    struct Seen {
        int value;
        bool enabled;
    };
    std::vector<Seen> progressAtShowing; // the bar and its button as each showing began
    int picturesShown = 0;
    // The window each showing of the progress window and of the picture was transient
    // for: the one desktops keep it above.
    std::vector<QWindow*> openers;

    PhotoSequence()
    {
        // Timer events are driven by hand here: the timer's own reach no handler.
        control<QTimer>(Progreso, "Timer1")->blockSignals(true);
    }

    // Answers every showing of the progress window (fills the bar, then "Ver
    // fotografia") and of the picture (a key), counting them.
    void answerTheSequence()
    {
        tk::test::everyShowing(Progreso, [this] {
            progressAtShowing.push_back({bar->value(), seePhoto->isEnabled()});
            openers.push_back(Progreso->windowHandle()->transientParent());
            for (int tick = 0; tick < 100; ++tick)
                Progreso->Timer1Timer();
            click(seePhoto);
        });
        tk::test::everyShowing(Fotografia, [this] {
            ++picturesShown;
            openers.push_back(Fotografia->windowHandle()->transientParent());
            QTest::keyClick(Fotografia, Qt::Key_Space);
        });
    }

    // Also true before a pass has started, so callers pair it with picturesShown to know that a
    // sequence has really run.
    bool sequenceIdle() const { return !Progreso->isVisible() && !Fotografia->isVisible() && !animator->animate(); }
};

TEST_F(PhotoSequence, ProgressRisesOnePerTimerEventAndEnablesItsButtonExactlyAtFull)
{
    auto* timer = control<QTimer>(Progreso, "Timer1");
    EXPECT_EQ(timer->interval(), 200);

    // The second showing proves the reset: the first one leaves the bar at 100 and the button
    // enabled.
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        tk::test::whenShowing(Progreso, [&] {
            EXPECT_EQ(bar->value(), 0);
            EXPECT_FALSE(seePhoto->isEnabled());
            // One tick short of full: 99 ticks give 99 and a disabled button, the 100th gives 100
            // and enables it, and one more changes neither.
            for (int tick = 1; tick <= 99; ++tick)
                Progreso->Timer1Timer();
            EXPECT_EQ(bar->value(), 99);
            EXPECT_FALSE(seePhoto->isEnabled());
            Progreso->Timer1Timer();
            EXPECT_EQ(bar->value(), 100);
            EXPECT_TRUE(seePhoto->isEnabled());
            Progreso->Timer1Timer();
            EXPECT_EQ(bar->value(), 100);
            EXPECT_TRUE(seePhoto->isEnabled());
            click(seePhoto);
        });
        EXPECT_EQ(Progreso->ShowModal(), 2);
    }
}

using ProgressTimer = PixoraWindows;

// The progress window wakes the program only while it shows; shown, its timer fills
// the bar from 0 as before, at every showing.
TEST_F(ProgressTimer, RunsOnlyWhileTheWindowShows)
{
    // This fixture is PixoraWindows itself, without the signal blocking of PhotoSequence, so here
    // the real timer moves the bar.
    auto* timer = control<QTimer>(Progreso, "Timer1");
    auto* bar = control<QProgressBar>(Progreso, "ProgressBar1");
    EXPECT_FALSE(timer->isActive());
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        tk::test::whenShowing(Progreso, [&] {
            EXPECT_TRUE(timer->isActive());
            EXPECT_EQ(timer->interval(), 200);
            EXPECT_EQ(bar->value(), 0);
            // Two steps at 200 ms take about 0.4 seconds; the 2 second limit leaves room for a
            // slow machine.
            EXPECT_TRUE(QTest::qWaitFor([&] { return bar->value() >= 2; }, 2000));
            Progreso->Close();
        });
        EXPECT_EQ(Progreso->ShowModal(), 2);
        EXPECT_FALSE(timer->isActive());
    }
    const int left = bar->value();
    // Longer than two 200 ms intervals, so a timer still running would have raised the bar by now.
    QTest::qWait(450);
    EXPECT_EQ(bar->value(), left) << "the bar rose while hidden";
}

TEST_F(PhotoSequence, ShutterDialogRestsOnTheFirstFrameOfATwoPointSixSecondAnimation)
{
    tk::test::whenShowing(Foto, [this] {
        EXPECT_EQ(animator->frameCount(), 25);
        const std::vector<int>& delays = animator->frameDelaysMs();
        // The frames' delays add up to one whole pass, 2600 ms over 25 frames.
        EXPECT_EQ(std::accumulate(delays.begin(), delays.end(), 0), 2600);
        EXPECT_EQ(animator->currentFrame(), 0);
        EXPECT_FALSE(animator->animate());
        Foto->Close();
    });
    // Closing the dialog without a button's own result gives 2.
    EXPECT_EQ(Foto->ShowModal(), 2);
}

TEST_F(PhotoSequence, TwoOkPressesInOnePassRunOneSequenceAndALaterOkAnother)
{
    useQuickAnimation();
    answerTheSequence();
    tk::test::whenShowing(Foto, [this] {
        click(shutterOk);
        EXPECT_TRUE(processUntil([this] { return animator->currentFrame() == 1; }));
        // A second OK during the pass neither restarts it nor queues another.
        click(shutterOk);
        EXPECT_TRUE(animator->animate());
        EXPECT_EQ(animator->currentFrame(), 1);
        // Back in the shutter dialog after the first sequence: OK once more.
        EXPECT_TRUE(processUntil([this] { return picturesShown == 1 && sequenceIdle(); }));
        EXPECT_EQ(animator->currentFrame(), 0);
        click(shutterOk);
        EXPECT_TRUE(processUntil([this] { return picturesShown == 2 && sequenceIdle(); }));
        Foto->Close();
    });
    EXPECT_EQ(Foto->ShowModal(), 2);

    // No pass is left to raise a third sequence.
    processUntil([] { return false; }, 300);
    EXPECT_EQ(picturesShown, 2);
    ASSERT_EQ(progressAtShowing.size(), 2u);
    for (const Seen& seen : progressAtShowing) {
        EXPECT_EQ(seen.value, 0);
        EXPECT_FALSE(seen.enabled);
    }
    // Both windows open above the shutter dialog that is up, at every sequence.
    EXPECT_EQ(openers, std::vector<QWindow*>(4, Foto->windowHandle()));
}

TEST_F(PhotoSequence, ClosingTheShutterDialogDuringThePassStillShowsThePhoto)
{
    useQuickAnimation();
    Form1->show();
    QWindow* shutterOpener = nullptr;
    tk::test::whenShowing(Foto, [&] {
        shutterOpener = Foto->windowHandle()->transientParent();
        click(shutterOk);
        Foto->Close();
    });
    click(control<tk::SpeedButton>(Form1, "SpeedButton1"));
    EXPECT_FALSE(Foto->isVisible());
    EXPECT_EQ(shutterOpener, Form1->windowHandle());

    answerTheSequence();
    EXPECT_TRUE(processUntil([this] { return picturesShown == 1 && sequenceIdle(); }));
    EXPECT_EQ(progressAtShowing.size(), 1u);
    EXPECT_TRUE(Form1->isVisible());
    // With the shutter dialog gone, they open above the main window.
    EXPECT_EQ(openers, std::vector<QWindow*>(2, Form1->windowHandle()));
}

// The picture window: full screen, panels included, at every showing, the chimpanzee
// decoded at its first showing and stretched over it.
TEST_F(PhotoSequence, PictureFillsTheWholeScreenAtEveryShowing)
{
    auto* picture = control<tk::Picture>(Fotografia, "Image1");
    EXPECT_TRUE(picture->picture().isNull()) << "decoded before it was needed";
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        tk::test::whenShowing(Fotografia, [&] {
            EXPECT_TRUE(Fotografia->windowState() & Qt::WindowFullScreen);
            // The picture keeps its own 363 by 355 pixels; the stretching happens in the control,
            // whose geometry is the whole window.
            EXPECT_EQ(picture->picture().size(), QSize(363, 355));
            EXPECT_TRUE(picture->stretch());
            // Compared with the screen's full geometry, not the available one, which leaves out
            // the space of panels.
            EXPECT_EQ(Fotografia->geometry(), Fotografia->screen()->geometry());
            EXPECT_EQ(picture->geometry(), Fotografia->rect());
            Fotografia->Close();
        });
        EXPECT_EQ(Fotografia->ShowModal(), 2);
        // A window manager may drop the state of a window it no longer shows.
        Fotografia->setWindowState(Qt::WindowNoState);
    }
}

// A key to press on the picture and whether it should close it.
struct KeyCase {
    const char* name;
    Qt::Key key;
    bool closes;
};

// GoogleTest finds this by name and prints the case's name in its messages instead of the raw
// bytes.
void PrintTo(const KeyCase& keyCase, std::ostream* out)
{
    *out << keyCase.name;
}

class PictureKeys : public PhotoSequence, public ::testing::WithParamInterface<KeyCase> {};

// Only keys that produce a character close the picture.
TEST_P(PictureKeys, CloseThePictureOnlyWhenTheyTypeACharacter)
{
    bool upAfterKey = false;
    tk::test::whenShowing(Fotografia, [&] {
        QTest::keyClick(Fotografia, GetParam().key);
        // A modal result of 0 means the window is still running. In that case a click closes it,
        // as ShowModal() would otherwise never return for keys such as Left.
        upAfterKey = Fotografia->ModalResult() == 0;
        if (upAfterKey)
            click(Fotografia);
    });
    EXPECT_EQ(Fotografia->ShowModal(), 2);
    // The result of ShowModal() is 2 either way, so this flag is what tells the key from the
    // fallback click.
    EXPECT_EQ(upAfterKey, !GetParam().closes);
}

// Enter and Esc count as typing, since they produce control characters; arrows, Shift and F1
// produce none.
INSTANTIATE_TEST_SUITE_P(Keys, PictureKeys,
                         ::testing::Values(KeyCase{"Letter", Qt::Key_A, true}, KeyCase{"Enter", Qt::Key_Return, true},
                                           KeyCase{"Esc", Qt::Key_Escape, true}, KeyCase{"Left", Qt::Key_Left, false},
                                           KeyCase{"Down", Qt::Key_Down, false}, KeyCase{"Shift", Qt::Key_Shift, false},
                                           KeyCase{"F1", Qt::Key_F1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReleaseCase {
    const char* name;
    Qt::MouseButton button;
    bool overPicture;
};

void PrintTo(const ReleaseCase& releaseCase, std::ostream* out)
{
    *out << releaseCase.name;
}

class PictureRelease : public PhotoSequence, public ::testing::WithParamInterface<ReleaseCase> {};

// Sends a release with no press before it: the release alone must close the picture. There is no
// fallback, so ShowModal() returning is itself part of the check.
TEST_P(PictureRelease, ClosesThePicture)
{
    tk::test::whenShowing(Fotografia, [&] {
        // The picture covers the window, but the event goes straight to the widget named here, so
        // the window's own handling can be tested as well.
        QWidget* target =
            GetParam().overPicture ? control<QWidget>(Fotografia, "Image1") : static_cast<QWidget*>(Fotografia);
        QTest::mouseRelease(target, GetParam().button, {}, target->rect().center());
    });
    EXPECT_EQ(Fotografia->ShowModal(), 2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, PictureRelease,
                         ::testing::Values(ReleaseCase{"LeftOverPicture", Qt::LeftButton, true},
                                           ReleaseCase{"RightOverPicture", Qt::RightButton, true},
                                           ReleaseCase{"LeftOnWindow", Qt::LeftButton, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop the windows are made on, with none of the machine's own settings.
class OnDesktop {
protected:
    explicit OnDesktop(const char* desktop)
    {
        qputenv("XDG_CURRENT_DESKTOP", desktop);
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }

private:
    tk::test::KeptEnvironment kept_{{"XDG_CURRENT_DESKTOP", "XDG_CONFIG_HOME"}};
    QTemporaryDir config_;
};

struct DesktopCase {
    const char* desktop;
    tk::TitleBarKind frame;
};

class ShutterTitle : public ::testing::WithParamInterface<DesktopCase>, public OnDesktop, public PixoraWindows {
protected:
    ShutterTitle()
        : OnDesktop(GetParam().desktop)
    {
    }
};

// GNOME's and Plasma's frames cut "Tomando foto...." at the laid-out 188 pixels: the
// dialog grows just enough for the title in the desktop's title font, its picture and
// panel following their edges, its text and button where the layout puts them.
TEST_P(ShutterTitle, dialogGrowsForItsWholeTitleItsControlsInPlace)
{
    int wide = 188;
    if (const auto titleFont = tk::defaultTitleFont(GetParam().frame)) {
        QFont font(QString::fromStdString(titleFont->family));
        font.setPointSizeF(titleFont->pointSize);
        font.setBold(titleFont->bold);
        wide = std::max(wide, QFontMetrics(font).horizontalAdvance(Foto->windowTitle())
                                  + tk::titleBarRoomOf(GetParam().frame, false));
    }
    EXPECT_EQ(Foto->ClientWidth(), wide);
    EXPECT_EQ(Foto->ClientHeight(), 254);
    EXPECT_EQ(Foto->minimumSize(), Foto->maximumSize());
    Foto->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Foto));
    EXPECT_EQ(control<QWidget>(Foto, "RxGIFAnimator1")->geometry(), QRect(0, 0, wide, 189));
    EXPECT_EQ(control<QWidget>(Foto, "Panel1")->geometry(), QRect(0, 189, wide, 65));
    EXPECT_EQ(control<QWidget>(Foto, "Label1")->pos(), QPoint(16, 8));
    EXPECT_EQ(control<QWidget>(Foto, "Button1")->pos(), QPoint(34, 37));
    Foto->hide();
}

INSTANTIATE_TEST_SUITE_P(Desktops, ShutterTitle,
                         ::testing::Values(DesktopCase{"GNOME", tk::TitleBarKind::Gnome},
                                           DesktopCase{"KDE", tk::TitleBarKind::Plasma},
                                           DesktopCase{"", tk::TitleBarKind::Other}),
                         [](const auto& info) {
                             return std::string(*info.param.desktop ? info.param.desktop : "Elsewhere");
                         });

} // namespace
