#pragma once
// The program's sounds, decoded and held ready in memory, and the choice of what a request
// plays. Each file is looked at again when it is asked for: one that changed since it was
// decoded is decoded anew, never played stale; one that is missing or cannot be decoded
// sounds the desktop's default sound instead.

#include "toolkit/files/soundfilestamp.h"
#include "toolkit/media/sounddecoder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tk {

class SoundLibrary {
public:
    // Makes the default sound when it is first needed (most runs never need it, and the
    // desktop's settings library it reads weighs some 2 MB), once: nothing means silence
    // (the user turned event sounds off, or there is nothing to play).
    using DefaultSoundMaker = std::function<std::shared_ptr<const DecodedSound>()>;
    explicit SoundLibrary(DefaultSoundMaker makeDefault);

    // Decodes the files ahead of their first request.
    void preload(const std::vector<std::string>& paths);

    // What a request for the file plays: the file's sound, or the default sound, or none.
    std::shared_ptr<const DecodedSound> choose(const std::string& path);

private:
    struct Entry {
        SoundFileStamp stamp;
        Decoded decoded;
    };
    const Decoded& current(const std::string& path, const std::optional<SoundFileStamp>& stamp);
    std::shared_ptr<const DecodedSound> defaultSound();

    DefaultSoundMaker makeDefault_;
    std::optional<std::shared_ptr<const DecodedSound>> default_;
    std::map<std::string, Entry> files_;
};

// The desktop's default sound: the "bell" of the user's sound theme, or, where there is
// none, a tone of our own; silence where the user turned event sounds off.
std::shared_ptr<const DecodedSound> desktopDefaultSound();

} // namespace tk
