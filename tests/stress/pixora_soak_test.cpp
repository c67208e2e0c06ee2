// Pixora's progress window through 100,000 ticks of its timer, over many showings, with
// its bar and button true at every tick and memory flat.
#include "camera/tprogreso.h"
#include "tests/camera/pixorafixture.h"
#include "tests/stress/breaches.h"
#include "tests/stress/residentmemory.h"
#include "tests/support/modal.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ProgressSoak = PixoraWindows;

// Every showing is one modal run of 1,000 ticks made by hand: the callback calls the form's own
// tick handler, checks bar and button after each call, then presses the button so that ShowModal
// returns.
TEST_F(ProgressSoak, HundredThousandTicksKeepTheBarWithinItsRangeAndTheButtonForAFullBar)
{
    constexpr int ticksPerShowing = 1000;
    // Ten showings come before the first memory reading, so that what is allocated once and kept
    // does not count as growth.
    constexpr int warmUpShowings = 10;
    constexpr int soakShowings = 100; // 100,000 ticks
    auto* bar = Progreso->findChild<QProgressBar*>(QStringLiteral("ProgressBar1"));
    auto* button = Progreso->findChild<QAbstractButton*>(QStringLiteral("Button1"));
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(button, nullptr);
    // The test gives every tick itself, so that each one can be checked: the timer's
    // own reach no handler.
    auto* timer = Progreso->findChild<QTimer*>(QStringLiteral("Timer1"));
    ASSERT_NE(timer, nullptr);
    timer->blockSignals(true);
    stress::Breaches breaches;
    int showing = 0;

    const auto showAndTick = [&] {
        ++showing;
        // Set up before ShowModal, which does not return until the window closes; the callback
        // runs inside that call.
        tk::test::whenModal([&](QWidget* active) {
            const auto at = [&](int tick, const char* what) {
                return "showing " + std::to_string(showing) + ", tick " + std::to_string(tick) + ": " + what + " (bar "
                       + std::to_string(bar->value()) + ", button " + (button->isEnabled() ? "enabled" : "disabled")
                       + ")";
            };
            breaches.check(active == Progreso, [&] { return at(0, "another window came up"); });
            // The same window is shown again each time, so this also checks that the full bar of
            // the last showing was cleared.
            breaches.check(bar->value() == 0 && !button->isEnabled(), [&] { return at(0, "not started empty"); });
            for (int tick = 1; tick <= ticksPerShowing; ++tick) {
                const int before = bar->value();
                Progreso->Timer1Timer();
                const int now = bar->value();
                // Tick 1 takes the bar from 0 to 1 and tick 100 takes it to 100; from tick 101 on,
                // min(100 + 1, 100) holds it there.
                breaches.check(now == std::min(before + 1, 100), [&] { return at(tick, "not one step up to full"); });
                breaches.check(now >= 0 && now <= 100, [&] { return at(tick, "outside 0..100"); });
                // Checked both ways: disabled up to 99, enabled at 100 and through the 900 ticks
                // that follow.
                breaches.check(button->isEnabled() == (now == 100), [&] { return at(tick, "button out of step"); });
                if (tick % 250 == 0)
                    QCoreApplication::processEvents(); // paints, as it does while shown
            }
            // The bar has been full since tick 100, so the button is enabled and the click can end
            // the modal loop.
            click(button);
        });
        Progreso->ShowModal();
        breaches.check(!Progreso->isVisible(),
                       [&] { return "showing " + std::to_string(showing) + ": still shown after its button"; });
    };

    for (int i = 0; i < warmUpShowings; ++i)
        showAndTick();
    const std::int64_t residentBefore = stress::residentKiB();
    for (int i = 0; i < soakShowings; ++i)
        showAndTick();
    const std::int64_t residentAfter = stress::residentKiB();

    EXPECT_EQ(breaches.count(), 0) << breaches.first();
    stress::expectResidentFlat(residentBefore, residentAfter);
}

} // namespace
