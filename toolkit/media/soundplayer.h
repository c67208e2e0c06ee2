#pragma once
// The real sound player behind PlaySound, on the user-interface thread's side: it names
// the file and the moment it was asked for, and hands that to the sound module's thread
// without waiting. The module is loaded on a thread of its own, after the program's first
// paint (preload) or at the first sound; a sound asked for meanwhile is handed over once
// it is there. Without the module every sound is the X bell.

#include "toolkit/media/sound.h"
#include "toolkit/media/soundmoduleloader.h"
#include "toolkit/rules/soundrequest.h"

#include <QString>
#include <QStringList>

#include <mutex>
#include <optional>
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
    static void hand(const SoundModule* module, const SoundRequest& request);

    std::mutex mutex_;
    std::thread loader_; // joinable from the start of loading until finish()
    bool loaded_ = false;
    bool finished_ = false;
    const SoundModule* module_ = nullptr;
    std::optional<SoundRequest> waiting_; // the latest sound asked for while loading
};

} // namespace tk
