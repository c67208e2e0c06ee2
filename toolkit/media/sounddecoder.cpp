#include "toolkit/media/sounddecoder.h"

#include "toolkit/rules/riffchunks.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <iterator>

namespace tk {
namespace {

// libsndfile reads through these, from memory as from a file.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;
};

sf_count_t memoryLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<MemorySource*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* source = static_cast<MemorySource*>(user);
    const auto size = static_cast<sf_count_t>(source->bytes.size());
    sf_count_t base = 0;
    if (whence == SEEK_CUR)
        base = source->position;
    else if (whence == SEEK_END)
        base = size;
    const sf_count_t target = base + offset;
    if (target < 0 || target > size)
        return -1;
    source->position = target;
    return target;
}

sf_count_t memoryRead(void* destination, sf_count_t count, void* user)
{
    auto* source = static_cast<MemorySource*>(user);
    const auto size = static_cast<sf_count_t>(source->bytes.size());
    const sf_count_t taken = std::clamp<sf_count_t>(size - source->position, 0, std::max<sf_count_t>(count, 0));
    if (taken > 0)
        std::memcpy(destination, source->bytes.data() + source->position, static_cast<std::size_t>(taken));
    source->position += taken;
    return taken;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*)
{
    return 0;
}

sf_count_t memoryTell(void* user)
{
    return static_cast<MemorySource*>(user)->position;
}

// Reads an opened file to its end, within the limits.
Decoded readAll(SNDFILE* file, const SF_INFO& info)
{
    if (!file)
        return {nullptr, DecodeError::Unreadable};
    Decoded result;
    if (info.channels < 1 || info.channels > maxChannels || info.samplerate < minSampleRate
        || info.samplerate > maxSampleRate) {
        result.error = DecodeError::BadFormat;
    } else {
        auto sound = std::make_shared<DecodedSound>();
        sound->sampleRate = info.samplerate;
        sound->channels = info.channels;
        const auto channels = static_cast<std::size_t>(info.channels);
        const std::size_t maxFrames = maxDecodedSamples / channels;
        // The header's frame count is a claim: it only bounds the first allocation.
        sound->samples.reserve(std::min<std::size_t>(info.frames > 0 ? static_cast<std::size_t>(info.frames) : 0,
                                                     std::min<std::size_t>(maxFrames, 1u << 20))
                               * channels);
        constexpr sf_count_t block = 4096;
        // Read as floats at the file's own level, whatever its coding, then rounded to 16
        // bits; a float sample louder than full scale is clipped, not wrapped round, and one
        // that is not a number is silence.
        std::vector<float> buffer(static_cast<std::size_t>(block) * channels);
        for (;;) {
            const sf_count_t got = sf_readf_float(file, buffer.data(), block);
            if (got <= 0)
                break;
            if (sound->frames() + static_cast<std::size_t>(got) > maxFrames) {
                result.error = DecodeError::TooLarge;
                break;
            }
            const auto end = buffer.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(got) * channels);
            std::transform(buffer.begin(), end, std::back_inserter(sound->samples), [](float sample) {
                const float level = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
                // libsndfile scales 16-bit samples by 1/32768: this gives them back exactly.
                return static_cast<std::int16_t>(std::min(std::lround(level * 32768.0f), 32767L));
            });
        }
        if (result.error == DecodeError::None && sound->samples.empty())
            result.error = DecodeError::Empty;
        if (result.error == DecodeError::None)
            result.sound = std::move(sound);
    }
    sf_close(file);
    return result;
}

} // namespace

const char* describe(DecodeError error)
{
    switch (error) {
    case DecodeError::None:
        return "playable";
    case DecodeError::Missing:
        return "no such file";
    case DecodeError::NotAFile:
        return "not a regular file";
    case DecodeError::TooLarge:
        return "too large for a sound effect";
    case DecodeError::Unreadable:
        return "not a sound file that can be read";
    case DecodeError::Truncated:
        return "cut short";
    case DecodeError::BadFormat:
        return "a sample rate or channel count no sound server plays";
    case DecodeError::Empty:
        return "no samples";
    }
    return "unknown";
}

Decoded decodeSoundFile(const std::string& path)
{
    // Looked at before it is opened: opening a named pipe for reading waits for a writer.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {nullptr, DecodeError::Missing};
    if (!S_ISREG(info.st_mode))
        return {nullptr, DecodeError::NotAFile};
    // Non-blocking all the same, and checked again once open, should it have been swapped.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {nullptr, DecodeError::Missing};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {nullptr, DecodeError::NotAFile};
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxSoundFileBytes) {
        ::close(fd);
        return {nullptr, DecodeError::TooLarge};
    }
    // Read whole, within the size checked: the layout is checked before libsndfile sees it.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(got);
    return decodeSoundBytes(bytes);
}

Decoded decodeSoundBytes(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > maxSoundFileBytes)
        return {nullptr, DecodeError::TooLarge};
    switch (checkRiffLayout(bytes)) {
    case RiffLayout::Truncated:
        return {nullptr, DecodeError::Truncated};
    case RiffLayout::Broken:
        return {nullptr, DecodeError::Unreadable};
    case RiffLayout::NotRiff:
    case RiffLayout::Sound:
        break;
    }
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemorySource source{bytes};
    SF_INFO format{};
    return readAll(sf_open_virtual(&io, SFM_READ, &format, &source), format);
}

} // namespace tk
