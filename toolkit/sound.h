#pragma once
// Sound effects: WAV files named by a bare file name, looked up in the working
// directory, played without waiting; a new sound cuts off the last one.

#include <QString>

namespace tk {

// Where the program's sounds go; tests install one that records them.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& fileName) = 0;
};

// Installs a sink and returns the previous one; nullptr = the real player.
SoundSink* setSoundSink(SoundSink* sink);

// Plays the sound asynchronously. A missing, unreadable or malformed file sounds the
// desktop's default sound instead. Never blocks, never throws, also with no audio device.
void PlaySound(const QString& fileName);

} // namespace tk
