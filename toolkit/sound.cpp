#include "toolkit/sound.h"

#include "toolkit/soundplayer.h"

#include <QApplication>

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

void PlaySound(const QString& fileName)
{
    try {
        if (installedSink)
            installedSink->play(fileName);
        else
            SoundPlayer::instance().play(fileName);
    } catch (...) {
        // A sound must never take its handler down with it.
        QApplication::beep();
    }
}

} // namespace tk
