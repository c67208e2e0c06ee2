/*
 * Runs timers of a few milliseconds in Qt's event loop and checks when they are active and how
 * often they tick. Tick handlers count into a local variable, and in the modal tests the third
 * tick also closes the form, so ShowModal returns through the timer's own work. The tests tied to
 * a window show, hide or minimise it and look at the timer after each step.
 */
#include "toolkit/forms/timer.h"

#include "probeform.h"
#include "tests/support/modal.h"
#include "toolkit/forms/application.h"
#include "toolkit/forms/messagebox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(Timer, startsAtCreationWithOneSecondUnlessSet)
{
    tk::Timer standard;
    EXPECT_TRUE(standard.isActive());
    EXPECT_EQ(standard.interval(), 1000);
    tk::Timer fast(nullptr, 50);
    EXPECT_TRUE(fast.isActive());
    EXPECT_EQ(fast.interval(), 50);
}

TEST(Timer, isFoundInItsFormByTheNameTheFormGivesIt)
{
    tk::Application app;
    tk::test::ProbeForm form;
    tk::Timer timer(&form, "Timer1", 200);
    // Finding it takes both: the form must be the timer's parent, and the name must be its object
    // name.
    EXPECT_EQ(form.findChild<QTimer*>(QStringLiteral("Timer1")), &timer);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 200);
    tk::Timer standard(&form, "Timer2");
    EXPECT_EQ(standard.interval(), 1000);
}

TEST(Timer, ticksUnderAModalFormAndUnderAMessageBox)
{
    tk::Application app;
    tk::test::ProbeForm form;
    tk::Timer timer(&form, 5);
    int ticks = 0;
    tk::on(&timer, &QTimer::timeout, &form, [&] {
        ++ticks;
        // Equality, not "at least": the timer ticks on under the message box below, and those
        // ticks must not set a modal result again.
        if (ticks == 3)
            form.setModalResult(tk::mrOk);
    });
    tk::test::whenModal([](QWidget*) {});
    EXPECT_EQ(form.ShowModal(), tk::mrOk);
    EXPECT_EQ(ticks, 3);

    tk::test::whenModal([&](QWidget* box) {
        // Waits for three more ticks before pressing OK, so they can only have come while the box
        // was up; with the three before, that makes the six checked at the end.
        const int before = ticks;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 3; }, 2000));
        tk::test::clickMessageBoxOk(box);
    });
    tk::ShowMessage("Ticking");
    EXPECT_GE(ticks, 6);
}

// Shown, hidden, shown modally: the timer runs exactly while its window is up.
TEST(Timer, runsOnlyWhileItsWindowShowsWhenToldTo)
{
    tk::Application app;
    tk::test::ProbeForm form;
    tk::Timer timer(&form, 5);
    timer.runWhileShown(&form);
    // Timers start at creation, so being told to follow a hidden window has to stop this one.
    EXPECT_FALSE(timer.isActive()) << "the window has not been shown yet";

    form.show();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(timer.interval(), 5);
    form.hide();
    EXPECT_FALSE(timer.isActive());

    int ticks = 0;
    tk::on(&timer, &QTimer::timeout, &form, [&] {
        if (++ticks == 3)
            form.setModalResult(tk::mrOk);
    });
    tk::test::whenModal([](QWidget*) {});
    // Showing the form modally starts the timer, and the third tick closes the form, which hides
    // it and stops the timer again.
    EXPECT_EQ(form.ShowModal(), tk::mrOk);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(timer.isActive());
    // Room for six ticks of 5 ms, had the timer gone on.
    QTest::qWait(30);
    EXPECT_EQ(ticks, 3) << "no tick while hidden";

    // The other order: the window is up before the timer is told to follow it, so no Show event
    // will come to start it.
    tk::Timer shownFirst(&form, 5);
    form.show();
    shownFirst.runWhileShown(&form);
    EXPECT_TRUE(shownFirst.isActive()) << "a window already shown keeps it running";
}

// Counts the Show and Hide events a window receives.
class ShowHideCount : public QObject {
public:
    explicit ShowHideCount(QWidget* window) { window->installEventFilter(this); }
    int shows = 0;
    int hides = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        shows += event->type() == QEvent::Show;
        hides += event->type() == QEvent::Hide;
        // Lets the event go on to the window: the counter only watches.
        return false;
    }
};

// Minimising sends the window Hide as the program's hiding does, and restoring sends
// Show; a timer told to run while its window shows runs on behind a minimised window,
// untouched by the restoring, and stops only when the program hides the window.
TEST(Timer, runsOnWhileItsWindowIsMinimised)
{
    tk::Application app;
    tk::test::ProbeForm form;
    tk::Timer timer(&form, 5);
    timer.runWhileShown(&form);
    int ticks = 0;
    tk::on(&timer, &QTimer::timeout, &form, [&] { ++ticks; });
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Made once the window is exposed, so the first showing is not counted and the numbers below
    // start from zero.
    ShowHideCount events(&form);
    // A QTimer gets its id when it starts, so an unchanged id later shows that it ran through,
    // which isActive alone could not tell from a stop and a new start.
    const int running = timer.timerId();

    form.showMinimized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.isMinimized() && events.hides == 1; }, 2000))
        << "minimising sent " << events.hides << " Hide events";
    // Only the program's own hiding makes isHidden true, which tells the two kinds of Hide event
    // apart.
    EXPECT_FALSE(form.isHidden());
    EXPECT_TRUE(timer.isActive());
    const int beforeMinimisedTicks = ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= beforeMinimisedTicks + 3; }, 2000)) << "no tick while minimised";

    form.showNormal();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form.isMinimized() && events.shows == 1; }, 2000))
        << "restoring sent " << events.shows << " Show events";
    EXPECT_EQ(timer.timerId(), running) << "restoring started the timer anew";

    form.hide();
    // One Hide from minimising and one from this call; only the second may stop the timer.
    EXPECT_EQ(events.hides, 2);
    EXPECT_FALSE(timer.isActive()) << "the program hid the window";
}

TEST(Timer, ticksThatFallDueWhileBusyMergeIntoOne)
{
    tk::Timer timer(nullptr, 5);
    int ticks = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // Unlike qWait, qSleep handles no events, so no tick can be delivered until processEvents
    // runs.
    QTest::qSleep(100); // busy: some twenty ticks fall due
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
}

} // namespace
