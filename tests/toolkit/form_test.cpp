/*
 * Tests how a form behaves through a probe form that counts its activations, close queries and
 * mouse releases and records the keys it gets. Modal showings block, so a test first queues an
 * answer with whenModal or whenShowing, then calls ShowModal, and the answer runs inside that loop
 * and ends it. The setup tests store dynamic properties on a form or its controls and then call
 * applyProperties, which turns them into size, border, position, font and caption. Fixtures hold a
 * tk::Application built before the test body, and tests with several cases take them from a table
 * of parameters.
 */
#include "probeform.h"
#include "tests/support/modal.h"
#include "toolkit/controls/label.h"
#include "toolkit/controls/ovalbutton.h"
#include "toolkit/controls/speedbutton.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/colors.h"
#include "toolkit/forms/controlstyle.h"
#include "toolkit/forms/guard.h"
#include "toolkit/forms/messagebox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

using tk::test::ProbeForm;
using tk::test::whenModal;
using tk::test::whenShowing;

// One way to end a modal showing. The answer runs while the form is up, and the result is written
// as a plain number so that the values of the mr constants are checked too: mrOk must be 1.
struct ModalCase {
    const char* name;
    std::function<void(ProbeForm&)> answer;
    int result;
};

// The application is a member so that it exists before the test body makes its form and outlives
// that form.
class ShowModal : public testing::TestWithParam<ModalCase> {
protected:
    tk::Application app;
};

TEST_P(ShowModal, returnsTheModalResultTheAnswerGave)
{
    ProbeForm form;
    // Queued before ShowModal, which does not return until something ends the showing. The checks
    // inside see the state of a running loop: the form is the active modal window and its result
    // is still 0.
    whenModal([&](QWidget* active) {
        EXPECT_EQ(active, &form);
        EXPECT_TRUE(form.isShowingModal());
        EXPECT_EQ(form.ModalResult(), 0);
        GetParam().answer(form);
    });
    // The return value is compared after the answer has run; by then the form must be hidden and
    // no longer count as modal, so that it could be shown again.
    EXPECT_EQ(form.ShowModal(), GetParam().result);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isShowingModal());
    EXPECT_EQ(form.activations, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ShowModal,
                         testing::Values(ModalCase{"OkSetsOne", [](ProbeForm& f) { f.setModalResult(tk::mrOk); }, 1},
                                         ModalCase{"CloseBoxGivesTwo", [](ProbeForm& f) { f.close(); }, 2},
                                         ModalCase{"ZeroThenCloseGivesTwo",
                                                   [](ProbeForm& f) {
                                                       // Setting 0 must leave the loop running. The Close
                                                       // after it then ends the showing with 2, the same
                                                       // number the close box gives.
                                                       f.setModalResult(0);
                                                       f.Close();
                                                   },
                                                   2},
                                         ModalCase{"AnyNonzeroEndsIt", [](ProbeForm& f) { f.setModalResult(7); }, 7}),
                         [](const testing::TestParamInfo<ModalCase>& info) { return info.param.name; });

class FormTest : public testing::Test {
protected:
    tk::Application app;
};

// The modal result is set to 0 after the activation: a result the activation handler
// sets does not end the showing.
TEST_F(FormTest, aResultSetWhileActivatingIsClearedAndTheLoopRunsOn)
{
    ProbeForm form;
    form.onActivate = [&] { form.setModalResult(tk::mrOk); };
    // Starts at a value that is not mrNone, so the last check also fails if the queued answer
    // never ran.
    int resultInTheLoop = -1;
    whenModal([&](QWidget* active) {
        EXPECT_EQ(active, &form);
        resultInTheLoop = form.ModalResult();
        // The mrOk from the handler has been dropped by now, so it takes this second result to end
        // the loop, and ShowModal returns mrCancel rather than mrOk.
        form.setModalResult(tk::mrCancel);
    });
    EXPECT_EQ(form.ShowModal(), tk::mrCancel);
    EXPECT_EQ(resultInTheLoop, tk::mrNone);
}

// A way of closing the form from inside its activation handler, before any modal loop has begun to
// wait. No result is stored, as the expected one is the same for each case.
struct ActivationCloseCase {
    const char* name;
    std::function<void(ProbeForm&)> close;
};

class ClosedWhileActivating : public testing::TestWithParam<ActivationCloseCase> {
protected:
    tk::Application app;
};

// A form its activation handler closes has closed: the showing ends with 2 and no loop
// is left waiting on the hidden form.
TEST_P(ClosedWhileActivating, endsTheShowingWithTwo)
{
    ProbeForm form;
    form.onActivate = [&] { GetParam().close(form); };
    // Should a loop run on the hidden form, this ends it with a result of its own.
    const int loopRan = 99;
    // Passing the form as context ties the timer to it: if the form is destroyed within the two
    // seconds, the callback is dropped and does not touch a dead object. With the timer, a loop
    // left waiting shows up as 99 instead of 2 and does not hang the run.
    QTimer::singleShot(2000, &form, [&] { form.setModalResult(loopRan); });
    EXPECT_EQ(form.ShowModal(), tk::mrCancel);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isShowingModal());
    EXPECT_EQ(form.activations, 1);
}

INSTANTIATE_TEST_SUITE_P(Closes, ClosedWhileActivating,
                         testing::Values(ActivationCloseCase{"ByCode", [](ProbeForm& f) { f.Close(); }},
                                         ActivationCloseCase{"ByTheCloseBox", [](ProbeForm& f) { f.close(); }},
                                         ActivationCloseCase{"AfterAResult",
                                                             [](ProbeForm& f) {
                                                                 // The close outranks the result set just before it:
                                                                 // mrOk is 1, yet the showing must still end with 2.
                                                                 f.setModalResult(tk::mrOk);
                                                                 f.Close();
                                                             }}),
                         [](const testing::TestParamInfo<ActivationCloseCase>& info) { return info.param.name; });

TEST_F(FormTest, activationRunsExactlyOncePerShowingAndStateCarriesOver)
{
    ProbeForm form;
    // The same form object is shown twice. Each showing adds one activation and one to the tag, so
    // the counts go 1, 2, and the tag ends at 2 because nothing resets it between showings.
    for (int showing = 1; showing <= 2; ++showing) {
        whenModal([&](QWidget*) {
            // Asks for activation again while the form is already up, then lets the events run.
            // The count must still equal the number of the showing, which ties the hook to the
            // showing and not to window activation.
            form.activateWindow();
            QTest::qWait(30); // activation events come and go; the hook must not follow them
            EXPECT_EQ(form.activations, showing);
            form.setTag(form.Tag() + 1);
            form.setModalResult(tk::mrOk);
        });
        form.ShowModal();
    }
    EXPECT_EQ(form.activations, 2);
    EXPECT_EQ(form.Tag(), 2);
}

TEST_F(FormTest, closeQueryCanRefuseAClose)
{
    ProbeForm form;
    // The first close is refused and must change nothing: the form stays visible and modal, with
    // result 0. The second is allowed and ends the loop with mrCancel. The query is asked once per
    // attempt, hence two in all.
    form.refuseClose = true;
    whenModal([&](QWidget*) {
        form.close();
        EXPECT_TRUE(form.isVisible());
        EXPECT_TRUE(form.isShowingModal());
        EXPECT_EQ(form.ModalResult(), 0);
        form.refuseClose = false;
        form.close();
    });
    EXPECT_EQ(form.ShowModal(), tk::mrCancel);
    EXPECT_EQ(form.closeQueries, 2);
}

TEST_F(FormTest, otherWindowsAreBlockedWhileAFormIsModal)
{
    ProbeForm other;
    other.show();
    ProbeForm form;
    whenModal([&](QWidget*) {
        EXPECT_EQ(QApplication::activeModalWidget(), &form);
        // The key is sent to the QWindow, so it enters Qt the way window system input does, where
        // the modal block applies. Sent to the widget it would be delivered directly and the block
        // would not be tested.
        QTest::keyClick(other.windowHandle(), Qt::Key_A);
        form.setModalResult(tk::mrOk);
    });
    form.ShowModal();
    EXPECT_TRUE(other.typed.isEmpty());
    // The same key after the showing has ended. Its arrival shows that the block was lifted, and
    // that the empty text before came from the block and not from a key that could never arrive.
    QTest::keyClick(other.windowHandle(), Qt::Key_A);
    EXPECT_EQ(other.typed, "a");
}

// Gives null both for a widget that has no native window yet and for a window with no transient
// parent, so it is asked while the window is showing.
QWindow* openerOf(QWidget* window)
{
    return window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
}

// Answers the next box, noting the window it was transient for.
void answerBoxNoting(QWindow*& opener)
{
    // The callback runs after this function has returned and writes through the reference, so the
    // caller's variable must live until the box is answered. Call it before opening the box, as
    // the call that opens the box blocks.
    whenModal([&opener](QWidget* box) {
        opener = openerOf(box);
        tk::test::clickMessageBoxOk(box);
    });
}

// Desktops keep a window above the one it is transient for. Each modal window opens
// above the window that opened it: the main form, or the modal window it was shown
// from; a box shown from an answer sits above the form that asked.
TEST(ModalOpener, eachModalWindowIsTransientForTheWindowThatOpenedIt)
{
    // This test does not use the fixture, so it makes its own application; the forms below need it
    // to exist first.
    tk::Application app;
    ProbeForm* main = nullptr;
    app.createForm(main);
    main->show();
    ProbeForm dialog;
    ProbeForm nested;
    QWindow* dialogOpener = nullptr;
    QWindow* nestedOpener = nullptr;
    QWindow* boxOverNested = nullptr;
    QWindow* boxOverDialog = nullptr;
    // The answers nest like the windows: inside the dialog's loop the nested form is shown, and
    // inside that form's loop the first box. Each answer is queued just before the blocking call
    // it belongs to.
    whenShowing(&dialog, [&] {
        dialogOpener = openerOf(&dialog);
        whenShowing(&nested, [&] {
            nestedOpener = openerOf(&nested);
            answerBoxNoting(boxOverNested);
            tk::ShowMessage("O wins");
            nested.Close();
        });
        nested.ShowModal();
        // The nested form's loop has ended by this point, so the box must be attached to the
        // dialog, the innermost modal form still up.
        answerBoxNoting(boxOverDialog);
        tk::showError("Cannot open AVI");
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(dialogOpener, main->windowHandle());
    EXPECT_EQ(nestedOpener, dialog.windowHandle());
    EXPECT_EQ(boxOverNested, nested.windowHandle());
    EXPECT_EQ(boxOverDialog, dialog.windowHandle()) << "the closed nested form no longer holds anything up";

    // Shown again once the main form is hidden: above nothing, rather than above a
    // window no one sees.
    main->hide();
    // Starts as a window rather than null, so the final check for null passes only if the answer
    // ran and found no opener.
    QWindow* lateOpener = main->windowHandle();
    whenShowing(&dialog, [&] {
        lateOpener = openerOf(&dialog);
        dialog.Close();
    });
    dialog.ShowModal();
    EXPECT_EQ(lateOpener, nullptr);
}

TEST_F(FormTest, showingAVisibleFormModallyFails)
{
    ProbeForm form;
    form.show();
    // A form already on the screen cannot start a modal showing: the call throws instead of
    // entering a loop.
    EXPECT_THROW(form.ShowModal(), tk::Failure);
}

TEST_F(FormTest, aFailingActivationIsReportedAndTheFormStaysUp)
{
    ProbeForm form;
    form.onActivate = [] { throw tk::Failure("Cannot open AVI"); };
    QString shown;
    whenModal([&](QWidget* box) {
        // If the modal window is something other than a message box, the cast gives null and the
        // text stays empty, so the comparison at the end fails without a null pointer being used.
        shown = qobject_cast<QMessageBox*>(box) ? qobject_cast<QMessageBox*>(box)->text() : QString();
        // Queued before OK is clicked, because once the box is gone the form's own loop is the
        // next thing waiting for an answer. The failure ends neither the showing nor the program:
        // the form is answered with mrOk as usual. The reported text is the failure's message with
        // a full stop added.
        whenModal([&](QWidget* active) {
            EXPECT_EQ(active, &form);
            form.setModalResult(tk::mrOk);
        });
        tk::test::clickMessageBoxOk(box);
    });
    EXPECT_EQ(form.ShowModal(), tk::mrOk);
    EXPECT_EQ(shown, "Cannot open AVI.");
}

TEST_F(FormTest, clientAreaHasTheGivenSizeWithTheMenuBarOutsideIt)
{
    ProbeForm form;
    form.setCentralWidget(new QWidget);
    form.menuBar()->addMenu("&Options")->addAction("&Exit");
    form.setProperty("clientWidth", 420);
    form.setProperty("clientHeight", 335);
    form.setProperty("borderStyle", "single");
    form.applyProperties();
    form.show();
    // Waits until the window is really up, so that its layout has given the central widget its
    // final size before it is measured.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(form.centralWidget()->size(), QSize(420, 335));
    EXPECT_EQ(form.ClientWidth(), 420);
    EXPECT_EQ(form.ClientHeight(), 335);
    // The client size is that of the central widget alone. The menu bar comes on top of it, so the
    // form must be higher than the 335 asked for.
    EXPECT_GT(form.height(), 335);

    // Changing the height at run time must leave the width alone: 420 by 335 becomes 420 by 420,
    // still without the menu bar.
    form.setClientHeight(420);
    QTest::qWait(10);
    EXPECT_EQ(form.centralWidget()->size(), QSize(420, 420));
    EXPECT_EQ(form.ClientHeight(), 420);
}

// What a border style must give: fixedSize means that the minimum and maximum sizes are equal, and
// the two flags after it are read from the window flags.
struct BorderCase {
    const char* style;
    bool fixedSize;
    bool maximizeBox;
    bool titleBar;
};

class BorderStyle : public testing::TestWithParam<BorderCase> {
protected:
    tk::Application app;
};

TEST_P(BorderStyle, setsTheWindowDecorations)
{
    ProbeForm form;
    form.setProperty("clientWidth", 200);
    form.setProperty("clientHeight", 100);
    form.setProperty("borderStyle", GetParam().style);
    form.applyProperties();
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_EQ(form.minimumSize() == form.maximumSize(), GetParam().fixedSize);
    // A frameless window has no maximise box whatever its other flags say. Otherwise it has one if
    // the hint is set, or if CustomizeWindowHint is missing, since Qt then gives the window its
    // default decorations. A fixed style with a title bar must therefore set the customise flag
    // and leave out the maximise hint.
    const bool hasMaximizeBox =
        flags.testFlag(Qt::FramelessWindowHint)
            ? false
            : flags.testFlag(Qt::WindowMaximizeButtonHint) || !flags.testFlag(Qt::CustomizeWindowHint);
    EXPECT_EQ(hasMaximizeBox, GetParam().maximizeBox);
    EXPECT_EQ(!flags.testFlag(Qt::FramelessWindowHint), GetParam().titleBar);
    EXPECT_EQ(form.size(), QSize(200, 100));

    // Whatever offers maximise all the same (a frame Qt draws itself, a window manager
    // that ignores the size hints), a form of one size keeps its state and size.
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    form.setWindowState(Qt::WindowMaximized);
    QTest::qWait(20);
    EXPECT_EQ(form.windowState().testFlag(Qt::WindowMaximized), !GetParam().fixedSize);
    // Only a fixed form has a size to compare here; a sizeable one has been maximised and its size
    // depends on the platform.
    if (GetParam().fixedSize) {
        EXPECT_EQ(form.size(), QSize(200, 100));
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, BorderStyle,
                         testing::Values(BorderCase{"single", true, false, true},
                                         BorderCase{"dialog", true, false, true},
                                         BorderCase{"none", true, false, false},
                                         BorderCase{"sizeable", false, true, true}),
                         [](const testing::TestParamInfo<BorderCase>& info) { return info.param.style; });

TEST_F(FormTest, isPlacedAtItsPositionOrCentredOnTheScreen)
{
    ProbeForm placed;
    placed.setProperty("left", 270);
    placed.setProperty("top", 129);
    placed.applyProperties();
    placed.show();
    // Left and top place the corner of the frame, not of the client area, so the frame geometry is
    // compared.
    EXPECT_EQ(placed.frameGeometry().topLeft(), QPoint(270, 129));

    ProbeForm centred;
    centred.setProperty("clientWidth", 196);
    centred.setProperty("clientHeight", 214);
    centred.setProperty("borderStyle", "dialog");
    centred.setProperty("centered", true);
    centred.applyProperties();
    centred.show();
    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centres are whole pixels, so halving an odd or even extent may shift each axis a little; a
    // distance of 2 allows one pixel across and one down. The reference is the available area,
    // which leaves out panels.
    EXPECT_LE((centred.frameGeometry().center() - screenCentre).manhattanLength(), 2);
}

// The outer size names the window with its frame: the window manager's frame, known
// once the window is mapped, takes its share once; later sizes are the user's.
TEST_F(FormTest, outerSizeIncludesTheFrameOnceItIsKnown)
{
    ProbeForm form;
    form.setProperty("outerWidth", 546);
    form.setProperty("outerHeight", 410);
    form.setProperty("borderStyle", "sizeable");
    form.applyProperties();
    EXPECT_EQ(form.size(), QSize(546, 410)) << "before it is framed, the window takes the whole size";
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(10);
    // Without a frame the outer and inner sizes would be equal and the next check would prove
    // nothing about taking the frame off.
    ASSERT_NE(form.frameGeometry().size(), form.size()) << "this platform frames its windows";
    EXPECT_EQ(form.frameGeometry().size(), QSize(546, 410));

    // Resize sets the inner size. If the frame's share were taken again at the next showing, the
    // window would come back smaller than 600 by 500.
    form.resize(600, 500);
    QTest::qWait(10);
    EXPECT_EQ(form.size(), QSize(600, 500));
    form.hide();
    form.show();
    QTest::qWait(10);
    EXPECT_EQ(form.size(), QSize(600, 500)) << "a later showing keeps the size the user gave";
}

TEST_F(FormTest, outerSizeOfAWindowWithoutAFrameIsItsSize)
{
    ProbeForm form;
    form.setProperty("outerWidth", 536);
    form.setProperty("outerHeight", 348);
    form.setProperty("borderStyle", "none");
    form.applyProperties();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(10);
    // With no frame there is nothing to take off, so the inner and the outer size both stay at 536
    // by 348.
    EXPECT_EQ(form.size(), QSize(536, 348));
    EXPECT_EQ(form.frameGeometry().size(), QSize(536, 348));
}

struct MaximizeCase {
    const char* style;
    Qt::WindowState state;
};

class Maximize : public testing::TestWithParam<MaximizeCase> {
protected:
    tk::Application app;
};

// Without a border a maximised form covers the whole screen, panels included; with one
// it fills the work area. Either way at every showing, also when the window manager
// dropped the state while the form was hidden.
TEST_P(Maximize, holdsAtEveryShowing)
{
    ProbeForm form;
    form.setProperty("clientWidth", 536);
    form.setProperty("clientHeight", 348);
    form.setProperty("borderStyle", GetParam().style);
    form.applyProperties();
    // Asked for before the first showing, so the form has to remember it and apply it when shown.
    form.Maximize();
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        QTest::qWait(10);
        EXPECT_TRUE(form.windowState().testFlag(GetParam().state));
        // Where a maximised window lies is the platform's to say; full screen is the screen.
        if (GetParam().state == Qt::WindowFullScreen) {
            EXPECT_EQ(form.frameGeometry(), form.screen()->geometry());
        }
        form.hide();
        // Plays the window manager that drops the state of a hidden window. The second round
        // passes only if showing the form sets the state again.
        form.setWindowState(Qt::WindowNoState);
    }
}

INSTANTIATE_TEST_SUITE_P(Styles, Maximize,
                         testing::Values(MaximizeCase{"none", Qt::WindowFullScreen},
                                         MaximizeCase{"sizeable", Qt::WindowMaximized}),
                         [](const testing::TestParamInfo<MaximizeCase>& info) { return info.param.style; });

TEST_F(FormTest, keysReachKeyDownAndOnlyCharactersReachKeyPress)
{
    ProbeForm form;
    form.show();
    QTest::keyClick(&form, Qt::Key_A);
    QTest::keyClick(&form, Qt::Key_Left);
    QTest::keyClick(&form, Qt::Key_F5);
    QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
    // The shifted key has to arrive as a capital, so the text typed is "aB". Left, F5 and Alt with
    // T add to the keys that went down but not to the text.
    QTest::keyClick(&form, 'B', Qt::ShiftModifier);
    // A modifier goes down before its key, as on a real keyboard.
    EXPECT_EQ(form.keysDown, (std::vector<int>{Qt::Key_A, Qt::Key_Left, Qt::Key_F5, Qt::Key_Alt, Qt::Key_T,
                                               Qt::Key_Shift, Qt::Key_B}));
    EXPECT_EQ(form.typed, "aB");
}

TEST_F(FormTest, fontHeightAndFontColorApplyToTheFormAndItsControls)
{
    ProbeForm form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    auto* big = new QWidget(central);
    // The sign of the height picks the unit: negative is pixels, so -48 gives 48 pixels, and
    // positive is points, so 12 below gives 12 points. The central widget sets none and takes the
    // form's 11 pixels.
    big->setProperty("fontHeight", -48);
    big->setProperty("fontColor", "clNavy");
    auto* pointed = new QWidget(central);
    pointed->setProperty("fontHeight", 12);
    // A colour may be given as a QColor as well as by name, and both must reach the palette.
    pointed->setProperty("fontColor", QColor(Qt::red));
    // The setup also turns the CR LF in a tool tip into a lone LF, the reverse of what it does for
    // label captions.
    pointed->setToolTip("two\r\nlines");
    form.setProperty("fontHeight", -11);
    form.applyProperties();

    EXPECT_EQ(form.font().pixelSize(), 11);
    EXPECT_EQ(central->font().pixelSize(), 11);
    EXPECT_EQ(big->font().pixelSize(), 48);
    EXPECT_EQ(pointed->font().pointSize(), 12);
    EXPECT_EQ(big->palette().color(QPalette::WindowText), QColor(0, 0, 0x80));
    EXPECT_EQ(big->palette().color(QPalette::ButtonText), QColor(0, 0, 0x80));
    EXPECT_EQ(pointed->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(pointed->toolTip(), "two\nlines");
}

TEST_F(FormTest, aMouseReleaseOverTheFormReachesMouseUpInTheGuard)
{
    ProbeForm form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    form.resize(120, 80);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    QTest::mouseClick(central, Qt::LeftButton, {}, QPoint(30, 30));
    QTest::mouseClick(&form, Qt::RightButton, {}, QPoint(60, 40));
    // One release on the child and one on the form make two. Qt passes a mouse event that a plain
    // child ignores on to its parent, and the form must still count that release once.
    EXPECT_EQ(form.mouseUps, 2);

    // An exception from the handler must end up as a message box, not escape into Qt's event
    // delivery. The release is still counted, giving three.
    form.onMouseUp = [] { throw tk::Failure("Cannot close"); };
    QString shown;
    whenModal([&](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box))
            shown = message->text();
        tk::test::clickMessageBoxOk(box);
    });
    QTest::mouseClick(central, Qt::LeftButton, {}, QPoint(30, 30));
    EXPECT_EQ(shown, "Cannot close.");
    EXPECT_EQ(form.mouseUps, 3);
}

TEST_F(FormTest, aFontColorSetAtRunTimeIsTheOneAFormGives)
{
    ProbeForm form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    auto* fromForm = new QWidget(central);
    fromForm->setProperty("fontColor", "clBlue");
    auto* atRunTime = new QWidget(central);
    form.applyProperties();

    // Set after applyProperties, so this colour comes from the call alone and can be compared with
    // the one the form gave the other widget.
    tk::setFontColor(atRunTime, tk::clBlue);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            EXPECT_EQ(atRunTime->palette().color(group, role), fromForm->palette().color(group, role));
    // Pins the actual colour, as the comparisons above would also hold if neither widget had been
    // coloured.
    EXPECT_EQ(atRunTime->palette().color(QPalette::ButtonText), tk::clBlue);
}

// uic writes a .ui caption's CR LF breaks as lone LFs; the form puts the CRs back.
TEST_F(FormTest, labelCaptionsGetBackTheirCrLfBreaks)
{
    // A lone LF gains a CR, also where two follow each other. A CR LF already there is not
    // doubled, and a lone CR stays as it is.
    const struct {
        const char* caption;
        const char* afterSetup;
    } cases[] = {
        {"Are you\nsure...", "Are you\r\nsure..."},
        {"      Barnyx\n\nThis program is freeware.", "      Barnyx\r\n\r\nThis program is freeware."},
        {"kept\r\nas set", "kept\r\nas set"},
        {"camara\rand press", "camara\rand press"},
        {"one line", "one line"},
    };
    for (const auto& c : cases) {
        ProbeForm form;
        auto* label = new tk::Label;
        form.setCentralWidget(label);
        label->setCaption(c.caption);
        form.applyProperties();
        EXPECT_EQ(label->caption(), c.afterSetup) << c.caption;
    }
}

TEST_F(FormTest, publishesItsSetupToItsControlsAsAProperty)
{
    tk::Form unset;
    // A property that does not exist also reads as false, so it is this check for true that proves
    // the form publishes it. The probe form reads false once constructed.
    EXPECT_TRUE(unset.property("settingUp").toBool());
    ProbeForm set;
    EXPECT_FALSE(set.property("settingUp").toBool());
}

// Which control holds the focus when Enter goes down, and which button it presses.
struct EnterCase {
    const char* name;
    const char* focus;   // a control's name
    const char* pressed; // nullptr: no button; the form's key hook sees Enter instead
    bool defaultEnabled = true;
};

class EnterKey : public testing::TestWithParam<EnterCase> {
protected:
    tk::Application app;
};

TEST_P(EnterKey, pressesTheFocusedPushButtonOrElseTheDefaultOne)
{
    ProbeForm form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    // Gives the control its parent, name and place, and returns the same pointer as a QWidget,
    // which is why the callers may cast it back to the type they made. The names are used later to
    // find the focus and to count clicks.
    auto add = [central](QWidget* control, const char* name, int left) {
        control->setParent(central);
        control->setObjectName(name);
        control->setGeometry(left, 10, 60, 24);
        return control;
    };
    auto* plain = static_cast<QPushButton*>(add(new QPushButton("Plain"), "plain", 0));
    auto* byDefault = static_cast<QPushButton*>(add(new QPushButton("Default"), "default", 70));
    byDefault->setDefault(true);
    byDefault->setEnabled(GetParam().defaultEnabled);
    add(new QLineEdit, "edit", 140);
    auto* oval = static_cast<QAbstractButton*>(add(new tk::OvalButton, "oval", 210));
    auto* speed = static_cast<QAbstractButton*>(add(new tk::SpeedButton, "speed", 280));
    form.show();
    form.activateWindow();
    // A widget becomes the application's focus widget only in an active window, so the focus
    // checks below depend on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // The main Return key and the keypad's Enter are different key codes in Qt, so each case is
    // run with both.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        QWidget* focus = form.findChild<QWidget*>(GetParam().focus);
        focus->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), focus);
        // Fresh for each key, and the click handlers hold a reference to it. They must be
        // disconnected before the round ends, or the next click would write to a map that is gone.
        std::map<QString, int> clicks;
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(plain), static_cast<QAbstractButton*>(byDefault), oval, speed})
            QObject::connect(button, &QAbstractButton::clicked, &form,
                             [&clicks, button] { ++clicks[button->objectName()]; });
        form.keysDown.clear();

        QTest::keyClick(focus, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        // Comparing whole maps checks both that the right button was clicked exactly once and that
        // no other was: a button enters the map only when clicked.
        const std::map<QString, int> expected =
            GetParam().pressed ? std::map<QString, int>{{GetParam().pressed, 1}} : std::map<QString, int>{};
        EXPECT_EQ(clicks, expected);
        // Enter goes either to a button or to the form's key hook, not to both, so the hook sees
        // nothing when a button was pressed.
        EXPECT_EQ(form.keysDown, GetParam().pressed ? std::vector<int>{} : std::vector<int>{key});
        for (QAbstractButton* button :
             {static_cast<QAbstractButton*>(plain), static_cast<QAbstractButton*>(byDefault), oval, speed})
            QObject::disconnect(button, &QAbstractButton::clicked, &form, nullptr);
    }
}

// A focused push button wins over the default one. Focus in the edit falls back to the default
// button, and if that is disabled no other button is pressed in its place.
INSTANTIATE_TEST_SUITE_P(Focus, EnterKey,
                         testing::Values(EnterCase{"FocusedPlainButton", "plain", "plain"},
                                         EnterCase{"FocusedDefaultButton", "default", "default"},
                                         EnterCase{"DefaultButtonWhenAnEditHasTheFocus", "edit", "default"},
                                         EnterCase{"NothingWhenTheDefaultButtonIsDisabled", "edit", nullptr, false}),
                         [](const testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

TEST_F(FormTest, ovalAndSpeedButtonsNeverTakeTheFocusSoEnterLeavesThem)
{
    ProbeForm form;
    auto* central = new QWidget;
    form.setCentralWidget(central);
    auto* oval = new tk::OvalButton(central);
    auto* speed = new tk::SpeedButton(central);
    form.show();
    QSignalSpy ovalClicks(oval, &QAbstractButton::clicked);
    QSignalSpy speedClicks(speed, &QAbstractButton::clicked);
    oval->setFocus();
    speed->setFocus();
    QTest::keyClick(&form, Qt::Key_Return);
    QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
    // Neither count can be negative, so a sum of 0 means that neither button was clicked. The form
    // has no push button, so both keys reach its key hook.
    EXPECT_EQ(ovalClicks.count() + speedClicks.count(), 0);
    EXPECT_EQ(form.keysDown, (std::vector<int>{Qt::Key_Return, Qt::Key_Enter}));
}

} // namespace
