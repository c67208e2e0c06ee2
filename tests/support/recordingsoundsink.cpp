/*
 * Swaps itself in as the sound sink for its lifetime and logs each file name asked for.
 */
#include "tests/support/recordingsoundsink.h"

namespace tk::test {

RecordingSoundSink::RecordingSoundSink()
    : previous_(setSoundSink(this))
{
}

RecordingSoundSink::~RecordingSoundSink()
{
    setSoundSink(previous_);
}

void RecordingSoundSink::play(const QString& fileName)
{
    played.push_back(fileName);
}

} // namespace tk::test
