#pragma once
// The sound thread: everything that reaches the sound server, decodes a file or reads the
// desktop's sound settings happens here, never on the user-interface thread. Requests are
// handed over without waiting; only the latest counts (a new sound cuts off the last),
// and one that has waited past its patience is dropped.

#include "toolkit/rules/soundrequest.h"

#include <pulse/mainloop-api.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

struct pa_mainloop;

namespace tk {

class SoundThread {
public:
    // Starts the thread: it connects to the sound server and decodes the files named
    // (absolute paths) ahead of their first request.
    SoundThread(std::string applicationName, std::vector<std::string> preload);
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

    // Any thread; returns at once.
    void ask(SoundRequest request);

    // Ends the thread. True when it ended within the patience and was joined; otherwise it
    // is left to end with the process (and this object must outlive it).
    bool finish(std::chrono::milliseconds patience);

private:
    struct Serving;
    void run(const std::string& applicationName, const std::vector<std::string>& preload);
    void wake();
    static void woken(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* serving);
    void report(const std::string& applicationName, const std::string& why);

    pa_mainloop* loop_;
    int wakeup_[2] = {-1, -1}; // read, write
    std::mutex mutex_;
    std::condition_variable ended_;
    std::optional<SoundRequest> request_;
    bool quit_ = false;
    bool done_ = false;
    bool asked_ = false;    // a sound was asked for: only then is a failure worth a word
    bool reported_ = false; // said once per run
    std::thread thread_;
};

} // namespace tk
