#pragma once
// What a sound file was when it was loaded: which file it is and when it last changed.
// A file whose stamp differs at play time has been replaced or rewritten since, and its
// loaded sound is stale.

#include <cstdint>
#include <optional>
#include <string>

namespace tk {

struct SoundFileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanos = 0;
    std::int64_t changedNanos = 0; // the inode's change time: also moves when a time stamp is set back

    bool operator==(const SoundFileStamp&) const = default;
};

// The stamp of the file at path (followed through symbolic links); nothing if there is none.
std::optional<SoundFileStamp> stampSoundFile(const std::string& path);

} // namespace tk
