#pragma once
// The real sound player behind PlaySound, on the user-interface thread's side: it puts the
// file and the moment it was asked for in the pending place the sound module's thread
// takes it from, and wakes that thread, without waiting. The module is loaded on a thread
// of its own, after the program's first paint (preload) or at the first sound; a sound
// asked for meanwhile waits in the pending place. Without the module every sound is the
// X bell.

#include "toolkit/media/sound.h"
#include "toolkit/media/soundmoduleloader.h"
#include "toolkit/rules/soundrequest.h"

#include <QString>
#include <QStringList>

#include <mutex>
#include <thread>

namespace tk {

class SoundPlayer : public SoundSink {
public:
    static SoundPlayer& instance();
    ~SoundPlayer() override;

    void play(const QString& fileName) override;

    // Starts loading the module, which then decodes each file ahead; returns at once.
    void preload(const QStringList& fileNames);

    // Where a bare file name is looked up: the working directory.
    static QString resolve(const QString& fileName);

    // Ends sound playing, at the end of the run: the sound thread is given a moment to
    // end and is otherwise left to end with the process; quitting never waits for a
    // sound server. Safe to call more than once.
    void finish();

    // The module in use, once loaded; nullptr before, or without one.
    const SoundModule* module();

private:
    SoundPlayer() = default;
    void startLoading(const QStringList& fileNames);

    std::mutex mutex_;
    std::thread loader_; // joinable from the start of loading until finish()
    bool loaded_ = false;
    bool finished_ = false;
    const SoundModule* module_ = nullptr;
    // Never freed: a sound thread that did not end in time goes on using it until the
    // process ends.
    PendingSound& pending_ = *new PendingSound;
};

} // namespace tk
