// The sound thread's rules, against an output that stands in for the sound server: the
// test says when the server answers or is lost, and moves the clock.
#include "toolkit/media/sounddispatcher.h"

#include "scratchfolder.h"
#include "testwav.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using tk::SoundClock;

class FakeOutput final : public tk::SoundOutput {
public:
    struct Played {
        std::shared_ptr<const tk::DecodedSound> sound;
        SoundClock::time_point startBy;
    };

    void connect(Listener& listener) override
    {
        listener_ = &listener;
        if (!connecting_ && !connected_) {
            connecting_ = true;
            ++connectionsMade;
        }
    }
    bool connected() const override { return connected_; }
    void play(std::shared_ptr<const tk::DecodedSound> sound, SoundClock::time_point startBy) override
    {
        played.push_back({std::move(sound), startBy});
    }
    void stop() override { ++stops; }

    void answer()
    {
        ASSERT_TRUE(connecting_) << "the server answers a connection asked for";
        connecting_ = false;
        connected_ = true;
        listener_->serverAnswered();
    }
    void lose()
    {
        connecting_ = connected_ = false;
        listener_->serverLost();
    }

    int connectionsMade = 0;
    int stops = 0;
    std::vector<Played> played;

private:
    Listener* listener_ = nullptr;
    bool connecting_ = false;
    bool connected_ = false;
};

class Dispatcher : public testing::Test {
protected:
    Dispatcher()
    {
        folder.write("horse.wav", tk::test::makeWav({.frames = 100}));
        folder.write("cow.wav", tk::test::makeWav({.frames = 200}));
    }

    // Puts the sound, asked for at the clock's time, and wakes the dispatcher.
    void ask(const std::string& name)
    {
        pending.put({folder / name, now});
        dispatcher.soundAsked();
    }

    std::size_t playedFrames(std::size_t index) const
    {
        return output.played.at(index).sound ? output.played.at(index).sound->frames() : 0;
    }

    tk::test::ScratchFolder folder;
    SoundClock::time_point now = SoundClock::time_point{} + 1h;
    FakeOutput output;
    tk::SoundLibrary library{nullptr};
    tk::PendingSound pending;
    tk::SoundDispatcher dispatcher{pending, library, output, [this] { return now; }};
};

TEST_F(Dispatcher, theLatestSoundWinsWhetherConnectedOrNot)
{
    EXPECT_EQ(output.connectionsMade, 1) << "connects ahead of the first sound";
    ask("horse.wav");
    EXPECT_TRUE(output.played.empty()) << "nothing is handed to a server that has not answered";
    now += 100ms;
    const SoundClock::time_point cowAskedAt = now;
    ask("cow.wav");
    now += 50ms;
    output.answer();
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(playedFrames(0), 200u);
    EXPECT_EQ(output.played[0].startBy, cowAskedAt + tk::soundPatience);
    EXPECT_EQ(output.connectionsMade, 1) << "one connection at a time";

    // Connected: two sounds put before the thread wakes; the later plays, at once.
    pending.put({folder / "cow.wav", now});
    ask("horse.wav");
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_EQ(playedFrames(1), 100u);
    EXPECT_EQ(output.played[1].startBy, now + tk::soundPatience);
    dispatcher.soundAsked();
    EXPECT_EQ(output.played.size(), 2u) << "a sound is handed over once";
}

TEST_F(Dispatcher, aSoundTheServerKeptWaitingPastItsPatienceIsDropped)
{
    ask("horse.wav");
    now += tk::soundPatience + 1ms;
    output.answer();
    EXPECT_TRUE(output.played.empty()) << "too late to be heard";
    EXPECT_EQ(output.stops, 1) << "still the latest sound: the one before it is cut off";
    EXPECT_TRUE(pending.empty());

    ask("cow.wav");
    ASSERT_EQ(output.played.size(), 1u) << "the next sound plays";
    EXPECT_EQ(playedFrames(0), 200u);
}

TEST_F(Dispatcher, aLostServerIsJoinedAgainAtTheNextSound)
{
    output.answer();
    output.lose();
    EXPECT_EQ(output.connectionsMade, 1) << "no sound, no new connection";
    ask("horse.wav");
    EXPECT_EQ(output.connectionsMade, 2);
    output.answer();
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(playedFrames(0), 100u);

    // A sound waiting for a server that turns out gone is not played by the next one.
    output.lose();
    ask("cow.wav");
    output.lose();
    EXPECT_TRUE(pending.empty());
    ask("horse.wav");
    EXPECT_EQ(output.connectionsMade, 4);
    output.answer();
    ASSERT_EQ(output.played.size(), 2u);
    EXPECT_EQ(playedFrames(1), 100u);
}

// The thread takes a sound up only once it has loaded, connected ahead and decoded its
// files, seconds after the click on a busy machine: none of that is the server's wait.
TEST_F(Dispatcher, countsNoneOfTheProgramsOwnStartUpAgainstASound)
{
    pending.put({folder / "horse.wav", now});
    output.answer(); // connected while the thread was busy decoding
    EXPECT_TRUE(output.played.empty()) << "handed over when the thread takes it up";
    now += 2s;
    dispatcher.soundAsked();
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0].startBy, now + tk::soundPatience);
}

TEST_F(Dispatcher, countsTheServersWaitFromWhenTheThreadWasReady)
{
    output.lose(); // the connection made ahead failed: the server is starting
    pending.put({folder / "horse.wav", now});
    now += 2s;
    dispatcher.soundAsked();
    now += 200ms;
    output.answer();
    ASSERT_EQ(output.played.size(), 1u);
    EXPECT_EQ(output.played[0].startBy, now + 100ms) << "200 of its 300 ms spent waiting on the server";
}

} // namespace
