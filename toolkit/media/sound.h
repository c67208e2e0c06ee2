#pragma once
// Sound effects: WAV files named by a bare file name, looked up in the working
// directory, played without waiting; a new sound cuts off the last one.

#include <QString>
#include <QStringList>

namespace tk {

// Where the program's sounds go; tests install one that records them.
class SoundSink {
public:
    virtual ~SoundSink() = default;
    virtual void play(const QString& fileName) = 0;
};

// Installs a sink and returns the previous one; nullptr = the real player.
SoundSink* setSoundSink(SoundSink* sink);

// Names the sound files the program plays, so that each is ready before it is first
// asked for: they are loaded after the program's first paint, on a thread of their own.
// Call once, before the event loop starts.
void preloadSounds(const QStringList& fileNames);

// Plays the sound asynchronously. A missing, unreadable or malformed file sounds the
// desktop's default sound instead. Never blocks, never throws, also with no audio device.
void PlaySound(const QString& fileName);

} // namespace tk
