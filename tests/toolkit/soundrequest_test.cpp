#include "toolkit/rules/soundrequest.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace std::chrono_literals;
using tk::SoundClock;

// The patience is the server's: it counts from when the sound thread was ready to hand the
// sound over to a server that had not answered, never from before the click.
TEST(SoundStartDeadline, countsOnlyTheTimeTheServerKeptASoundWaiting)
{
    const SoundClock::time_point click = SoundClock::time_point{} + 1h;
    const struct {
        const char* what;
        std::optional<SoundClock::duration> silentFromClick; // none: connected when taken up
        SoundClock::duration handedAfterClick;
        std::optional<SoundClock::duration> leftToStart; // none: dropped
    } cases[] = {
        {"connected: the program's own delay is not counted", std::nullopt, 2s, 300ms},
        {"the server answered 100 ms after the click", 0ms, 100ms, 200ms},
        {"silent since an earlier sound: counted from this one's click", -5s, 250ms, 50ms},
        {"silent since a second after the click", 1s, 1300ms, 0ms},
        {"kept waiting past the patience", 0ms, 301ms, std::nullopt},
        {"silent since an earlier sound, answered late", -5s, 2s, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<SoundClock::time_point> silentSince =
            c.silentFromClick ? std::optional(click + *c.silentFromClick) : std::nullopt;
        const SoundClock::time_point handedAt = click + c.handedAfterClick;
        const std::optional<SoundClock::time_point> deadline = tk::soundStartDeadline(click, silentSince, handedAt);
        if (c.leftToStart)
            EXPECT_EQ(deadline, handedAt + *c.leftToStart) << c.what;
        else
            EXPECT_EQ(deadline, std::nullopt) << c.what;
    }
}

TEST(PendingSound, holdsTheLatestSoundOnce)
{
    tk::PendingSound pending;
    EXPECT_TRUE(pending.empty());
    pending.put({"horse.wav", {}});
    pending.put({"cow.wav", {}});
    const std::optional<tk::SoundRequest> taken = pending.take();
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken->path, "cow.wav");
    EXPECT_TRUE(pending.empty());
    EXPECT_FALSE(pending.take());
}

} // namespace
