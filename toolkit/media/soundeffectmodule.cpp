// The one part of the toolkit that needs Qt Multimedia, built as a module of its own.
// The sound player loads it after the program's first paint (or at the first sound), away
// from the user-interface thread: linked into the programs, Qt Multimedia would bring some
// twenty more shared libraries (audio server, codecs, networking) into every start, also
// when no sound is ever played. The desktop's bell (libcanberra) comes with it.
#include "toolkit/media/soundbell.h"
#include "toolkit/media/soundtoneplayer.h"

#include <QCoreApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>

#include <new>

namespace {

QPointer<tk::SoundTonePlayer>& tonePlayer()
{
    static QPointer<tk::SoundTonePlayer> player;
    return player;
}

} // namespace

// A new sound effect owned by parent; nullptr if it cannot be made.
extern "C" Q_DECL_EXPORT QObject* trioCreateSoundEffect(QObject* parent)
{
    return new (std::nothrow) QSoundEffect(parent);
}

// Any thread: what makes the first sound slow, done ahead of it. Connects the bell to the
// sound server, and has Qt find the audio outputs (its own connection to the server).
extern "C" Q_DECL_EXPORT void trioPrepareSound()
{
    tk::SoundBell::instance().open();
    QMediaDevices::defaultAudioOutput();
}

// User-interface thread: the desktop's default sound. The theme's bell; where there is
// none, or no library to play it, our own tone. False when neither can be played.
extern "C" Q_DECL_EXPORT bool trioPlayDefaultSound()
{
    switch (tk::SoundBell::instance().ring()) {
    case tk::SoundBell::Outcome::Ringing:
    case tk::SoundBell::Outcome::Silenced:
        return true;
    case tk::SoundBell::Outcome::Unavailable:
        break;
    }
    if (!tonePlayer())
        tonePlayer() = new (std::nothrow) tk::SoundTonePlayer(QCoreApplication::instance());
    return tonePlayer() && tonePlayer()->play();
}

// User-interface thread: cuts off the default sound, when a new sound starts.
extern "C" Q_DECL_EXPORT void trioStopDefaultSound()
{
    tk::SoundBell::instance().stop();
    if (tonePlayer())
        tonePlayer()->stop();
}
