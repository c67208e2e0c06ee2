#pragma once
// The sound module (see soundeffectmodule.cpp): loaded once, from one fixed place
// relative to the program file, never from the working directory, where the sounds lie.

#include <QString>

class QObject;

namespace tk {

// The module's entry points.
struct SoundModule {
    // A sound effect: a QObject with a `source` URL property, a `status` property and
    // play() and stop() slots, owned by parent. User-interface thread.
    QObject* (*createEffect)(QObject* parent);
    // What can be prepared ahead of the first sound. Any thread.
    void (*prepare)();
    // The desktop's default sound; false when it cannot be played. User-interface thread.
    bool (*playDefaultSound)();
    void (*stopDefaultSound)();
};

// Loads the module at the first call, from any thread (a second caller waits for the
// first). nullptr when it cannot be loaded; that failure is reported once on the log.
const SoundModule* soundModule();

// A new sound effect from the module, or nullptr without the module.
QObject* createSoundEffect(QObject* parent);

// Where the module lies when it is not in its usual place beside the program (tests).
// Takes effect for a module not loaded yet.
void setSoundModuleFolder(const QString& folder);

// The full name of the module file that would be loaded.
QString soundModulePath();

} // namespace tk
