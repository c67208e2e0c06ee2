// The sound effects on Windows: the platform's own player reads and plays each file itself,
// on its own, so there is nothing to load ahead, no module and no thread of ours.

#include "toolkit/media/sound.h"
#include "toolkit/media/winmmsound.h"

#include <QDir>

#include <string>

namespace tk {
namespace {

SoundSink* installedSink = nullptr;

} // namespace

SoundSink* setSoundSink(SoundSink* sink)
{
    SoundSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void preloadSounds(const QStringList&) {}

void PlaySound(const QString& fileName)
{
    try {
        if (installedSink) {
            installedSink->play(fileName);
            return;
        }
        // The full name in the working directory: given a bare name, the platform would
        // also search the system folders and the PATH.
        const std::wstring path = QDir::toNativeSeparators(QDir::current().absoluteFilePath(fileName)).toStdWString();
        playWaveFile(path.c_str());
    } catch (...) {
        // A sound must never take its handler down with it.
        playDefaultSound();
    }
}

} // namespace tk
