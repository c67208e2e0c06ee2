/*
 * Turns one stat call into a stamp, so identity, size and both times describe the same moment.
 */
#include "toolkit/files/soundfilestamp.h"

#include <sys/stat.h>

namespace tk {

std::optional<SoundFileStamp> stampSoundFile(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return std::nullopt;
    // Widened to 64 bits before multiplying: 2 s and 5 ns give 2000000005.
    const auto nanos = [](const timespec& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec; };
    return SoundFileStamp{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                          static_cast<std::int64_t>(info.st_size), nanos(info.st_mtim), nanos(info.st_ctim)};
}

} // namespace tk
