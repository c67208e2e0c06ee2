#pragma once
// The sound thread: everything that reaches the sound server, decodes a file or reads the
// desktop's sound settings happens here, never on the user-interface thread. It is woken
// without waiting whenever a sound is put in the pending place it is given, and hands that
// sound on by the rules of SoundDispatcher.

#include "toolkit/rules/soundrequest.h"

#include <pulse/mainloop-api.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct pa_mainloop;

namespace tk {

class SoundThread {
public:
    // Starts the thread: it connects to the sound server and decodes the files named
    // (absolute paths) ahead of their first request. `pending` outlives the thread.
    SoundThread(std::string applicationName, std::vector<std::string> preload, PendingSound& pending);
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // A sound was put in the pending place. Any thread; returns at once.
    void wake();

    // Ends the thread. True when it ended within the patience and was joined; otherwise it
    // is left to end with the process (and this object must outlive it).
    bool finish(std::chrono::milliseconds patience);

private:
    struct Serving;
    void run(const std::string& applicationName, const std::vector<std::string>& preload);
    static void woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* serving);

    PendingSound& pending_;
    pa_mainloop* loop_;
    int wakeup_[2] = {-1, -1}; // read, write
    std::mutex mutex_;
    std::condition_variable ended_;
    bool quit_ = false;
    bool done_ = false;
    std::thread thread_;
};

} // namespace tk
