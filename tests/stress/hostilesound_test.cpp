// A sound file beside the program that is empty, cut off, noise, enormous or a pipe: the
// decoder refuses it without reading it whole or hanging, so the default sound plays; the
// program's own file decodes, so the check can tell.
#include "tests/stress/fifowatch.h"
#include "tests/stress/hostilefiles.h"
#include "tests/stress/workingfolder.h"
#include "toolkit/media/sound.h"
#include "toolkit/media/sounddecoder.h"

#include <gtest/gtest.h>

namespace {

using stress::Hostile;

class HostileSound : public ::testing::TestWithParam<stress::HostileCase> {};

TEST_P(HostileSound, OnlyThePlayableFileDecodesAndNothingHangs)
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
        judgedPlayable = tk::decodeSoundFile(path.toStdString()).error == tk::DecodeError::None;
        EXPECT_FALSE(pipe.readerCame()) << "the player opened the pipe, which waits for a writer: the program hangs";
    }
    // A huge file is refused from its size, before a byte of it is read.
    ASSERT_EQ(judgedPlayable, playable) << "a " << GetParam().name << " sound would be played";

    ASSERT_EQ(tk::setSoundSink(nullptr), nullptr) << "the real player";
    stress::FifoWatch pipe(path, kind == Hostile::Fifo);
    EXPECT_NO_THROW(tk::PlaySound(QStringLiteral("ok.wav")));
}

INSTANTIATE_TEST_SUITE_P(BesideTheProgram, HostileSound, ::testing::ValuesIn(stress::hostileCases),
                         stress::hostileCaseName);

} // namespace
