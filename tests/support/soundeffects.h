#pragma once
// What the real sound player did with a file: it hands a playable file to its sound
// effect and sounds the desktop's default sound for any other.

#include <QString>

namespace stress {

// Whether a sound effect of the program holds the file (an absolute path) as its source.
bool soundEffectHolds(const QString& path);

} // namespace stress
