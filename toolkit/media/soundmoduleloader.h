#pragma once
// The sound module (see soundmodule.cpp): loaded once, from one fixed place relative to
// the program file, never from the working directory, where the sounds lie.

#include "toolkit/rules/soundrequest.h"

#include <QString>

#include <cstddef>

namespace tk {

// The module's entry points; each may be called from any thread and none waits for the
// sound server.
struct SoundModule {
    // Starts the sound thread, which decodes the files named (absolute paths) ahead and
    // plays the sounds put in `pending` (which outlives it).
    bool (*start)(const char* applicationName, const char* const* paths, std::size_t count, PendingSound* pending);
    // Tells the sound thread that a sound was put in its pending place.
    void (*wake)();
    // Ends the sound thread; true when it ended within the patience.
    bool (*finish)(int patienceMs);
};

// Loads the module at the first call, from any thread (a second caller waits for the
// first). nullptr when it cannot be loaded; that failure is reported once on the log.
const SoundModule* soundModule();

// Where the module lies when it is not in its usual place beside the program (tests).
// Takes effect for a module not loaded yet.
void setSoundModuleFolder(const QString& folder);

// The full name of the module file that would be loaded.
QString soundModulePath();

} // namespace tk
