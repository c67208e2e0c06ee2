#pragma once
// The real sound player behind PlaySound: one sound effect for the program, created at
// the first sound from the sound module (see soundeffectloader.h). Each file is checked
// before it is handed to the sound effect; for a file that cannot be played, or with no
// sound module, the desktop's default sound is sounded.

#include "toolkit/sound.h"

#include <QObject>
#include <QPointer>
#include <QString>

namespace tk {

class SoundPlayer : public SoundSink {
public:
    static SoundPlayer& instance();

    void play(const QString& fileName) override;

    // Whether the file, looked up as play() looks it up, would be handed to the effect.
    static bool isPlayable(const QString& path);
    static QString resolve(const QString& fileName);

private:
    // Owned by the application object, so it goes before the audio system does.
    QPointer<QObject> effect_;
};

} // namespace tk
