#pragma once
// What the real sound player did: it hands a playable file to its sound effect (a child
// of the application, made by the sound module) and sounds the desktop's default sound
// for any other.

#include <QList>
#include <QObject>
#include <QString>

namespace tk::test {

// The application's sound effects.
QList<QObject*> soundEffects();

// Whether a sound effect of the program holds the file (an absolute path) as its source.
bool soundEffectHolds(const QString& path);

} // namespace tk::test
