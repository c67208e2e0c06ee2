// A sound file beside the program that is empty, cut off, noise, enormous or a pipe: the
// player checks it and sounds the default sound without reading it whole, hanging or
// handing it to its sound effect; the program's own file plays, so the check can tell.
#include "tests/stress/fifowatch.h"
#include "tests/stress/hostilefiles.h"
#include "tests/stress/workingfolder.h"
#include "tests/support/soundeffects.h"
#include "toolkit/media/sound.h"
#include "toolkit/media/soundplayer.h"

#include <gtest/gtest.h>

namespace {

using stress::Hostile;

class HostileSound : public ::testing::TestWithParam<stress::HostileCase> {};

TEST_P(HostileSound, OnlyThePlayableFileReachesTheEffectAndNothingHangs)
{
    const Hostile kind = GetParam().kind;
    const bool playable = kind == Hostile::Intact;
    stress::WorkingFolder folder;
    const QString path = folder.path(QStringLiteral("ok.wav"));
    stress::writeHostile(kind, stress::readAll(QStringLiteral(STRESS_ASSETS_DIR "/tilora/ok.wav")), path);
    if (HasFatalFailure())
        return;

    bool judgedPlayable = false;
    {
        stress::FifoWatch pipe(path, kind == Hostile::Fifo);
        judgedPlayable = tk::SoundPlayer::isPlayable(path);
        EXPECT_FALSE(pipe.readerCame()) << "the player opened the pipe, which waits for a writer: the program hangs";
    }
    // The player looks at the head and the size only: a huge file is judged by what it
    // claims, and one it accepted would be read whole by the sound effect.
    ASSERT_EQ(judgedPlayable, playable) << "a " << GetParam().name << " sound would be handed to the sound effect";

    ASSERT_EQ(tk::setSoundSink(nullptr), nullptr) << "the real player";
    stress::FifoWatch pipe(path, kind == Hostile::Fifo);
    EXPECT_NO_THROW(tk::PlaySound(QStringLiteral("ok.wav")));
    EXPECT_EQ(tk::test::soundEffectHolds(path), playable);
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgram, HostileSound, ::testing::ValuesIn(stress::hostileCases),
                         stress::hostileCaseName);

} // namespace
