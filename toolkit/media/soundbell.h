#pragma once
// The desktop's own default sound: the "bell" event sound of the user's sound theme,
// played by libcanberra, the library Linux desktops use for event sounds (it plays
// through PulseAudio or PipeWire and keeps the sound in the server, ready to play).
// The library is looked for when the bell is first opened; a system without it, or
// without a sound server, simply has no bell.

#include <mutex>

struct ca_context;

namespace tk {

class SoundBell {
public:
    static SoundBell& instance();

    // Connects to the sound server and has it keep the bell ready. Slow (a round trip to
    // the server, reading the theme's file), so done away from the user-interface thread
    // where possible. Any thread; done once, whatever the outcome.
    void open();

    enum class Outcome { Ringing, Silenced, Unavailable };
    // Opens first if that has not happened yet. Silenced: the user turned event sounds off.
    Outcome ring();
    void stop();

private:
    SoundBell() = default;
    bool openLocked();
    bool followUserChoices(ca_context* context) const;

    std::mutex mutex_;
    bool opened_ = false;
    ca_context* context_ = nullptr;
    struct Library;
    const Library* library_ = nullptr;
};

} // namespace tk
