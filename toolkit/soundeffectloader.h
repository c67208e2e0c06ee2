#pragma once
// Makes the sound effect the sound player plays through. It lives in a module loaded at
// the first sound (see soundeffectmodule.cpp), looked for in one fixed place relative to
// the program file: never in the working directory, where the sounds lie.

#include <QString>

class QObject;

namespace tk {

// The effect is a QObject with a `source` URL property and play() and stop() slots,
// owned by parent. Returns nullptr when the module cannot be loaded; the first such
// failure is reported on the log, with the reason.
QObject* createSoundEffect(QObject* parent);

// Where the module lies when it is not in its usual place beside the program (tests).
// Takes effect for a module not loaded yet.
void setSoundModuleFolder(const QString& folder);

// The full name of the module file that would be loaded.
QString soundModulePath();

} // namespace tk
