#include "toolkit/media/sounddecoder.h"

#include "toolkit/files/regularfile.h"
#include "toolkit/media/childrun.h"
#include "toolkit/rules/riffchunks.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace tk {
namespace {

// libsndfile reads through these, from memory as from a file, within a budget of bytes
// read and of calls made: a decoder that reads the file over and over, or seeks back and
// forth in it, finds every read and seek failing once it is spent, and so returns.
struct MemorySource {
    std::span<const std::uint8_t> bytes;
    sf_count_t position = 0;
    sf_count_t budget = static_cast<sf_count_t>(4 * bytes.size() + (1u << 20));

    // Spends `bytes` and the price of one call; false once nothing is left.
    bool spend(sf_count_t taken)
    {
        constexpr sf_count_t perCall = 64;
        budget -= taken + perCall;
        return budget >= 0;
    }
};

sf_count_t memoryLength(void* user)
{
    return static_cast<sf_count_t>(static_cast<MemorySource*>(user)->bytes.size());
}

sf_count_t memorySeek(sf_count_t offset, int whence, void* user)
{
    auto* source = static_cast<MemorySource*>(user);
    if (!source->spend(0))
        return -1;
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
    if (!source->spend(taken))
        return 0;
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

// What is refused before libsndfile sees it; no error where it may go on.
Decoded checkBytes(std::span<const std::uint8_t> bytes)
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
    return {};
}

// A decoded sound as the decoding child hands it over: the error, the rate and the channel
// count as 32-bit numbers, then the samples as they lie in memory.
constexpr std::size_t packedHead = 3 * sizeof(std::int32_t);

std::vector<std::uint8_t> pack(const Decoded& decoded)
{
    const std::int32_t head[3] = {static_cast<std::int32_t>(decoded.error),
                                  decoded.sound ? decoded.sound->sampleRate : 0,
                                  decoded.sound ? decoded.sound->channels : 0};
    const std::size_t sampleBytes = decoded.sound ? decoded.sound->samples.size() * sizeof(std::int16_t) : 0;
    std::vector<std::uint8_t> bytes(packedHead + sampleBytes);
    std::memcpy(bytes.data(), head, packedHead);
    if (sampleBytes > 0)
        std::memcpy(bytes.data() + packedHead, decoded.sound->samples.data(), sampleBytes);
    return bytes;
}

// Believes nothing the child says that a decoder here would not have made.
Decoded unpack(const std::vector<std::uint8_t>& bytes)
{
    const Decoded broken{nullptr, DecodeError::Unreadable};
    if (bytes.size() < packedHead || (bytes.size() - packedHead) % sizeof(std::int16_t) != 0)
        return broken;
    std::int32_t head[3];
    std::memcpy(head, bytes.data(), packedHead);
    const auto error = static_cast<DecodeError>(head[0]);
    const std::size_t count = (bytes.size() - packedHead) / sizeof(std::int16_t);
    if (error != DecodeError::None)
        return count == 0 && head[0] > 0 && head[0] <= static_cast<std::int32_t>(DecodeError::DecoderFailed)
                   ? Decoded{nullptr, error}
                   : broken;
    if (head[2] < 1 || head[2] > maxChannels || head[1] < minSampleRate || head[1] > maxSampleRate || count == 0
        || count > maxDecodedSamples || count % static_cast<std::size_t>(head[2]) != 0)
        return broken;
    auto sound = std::make_shared<DecodedSound>();
    sound->sampleRate = head[1];
    sound->channels = head[2];
    sound->samples.resize(count);
    std::memcpy(sound->samples.data(), bytes.data() + packedHead, count * sizeof(std::int16_t));
    return {std::move(sound), DecodeError::None};
}

} // namespace

std::chrono::milliseconds decodeDeadline(std::size_t fileBytes)
{
    return std::chrono::milliseconds(2000 + fileBytes / (4u << 10));
}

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
    case DecodeError::DecoderFailed:
        return "not decoded: the decoder crashed or took too long";
    }
    return "unknown";
}

Decoded decodeSoundFile(const std::string& path)
{
    const FileBytes file = readRegularFile(path, maxSoundFileBytes);
    switch (file.problem) {
    case FileProblem::None:
        break;
    case FileProblem::Missing:
        return {nullptr, DecodeError::Missing};
    case FileProblem::NotAFile:
        return {nullptr, DecodeError::NotAFile};
    case FileProblem::TooLarge:
        return {nullptr, DecodeError::TooLarge};
    case FileProblem::Unreadable:
        return {nullptr, DecodeError::Unreadable};
    }
    const std::vector<std::uint8_t>& bytes = file.bytes;
    // Refused here what is known to be broken; what libsndfile makes of the rest is made in
    // a child process, which is killed if the library has not finished by the deadline.
    if (const Decoded refused = checkBytes(bytes); refused.error != DecodeError::None)
        return refused;
    const std::optional<std::vector<std::uint8_t>> packed =
        runInChild([&bytes] { return pack(decodeWithLibrary(bytes)); }, decodeDeadline(bytes.size()),
                   packedHead + maxDecodedSamples * sizeof(std::int16_t));
    return packed ? unpack(*packed) : Decoded{nullptr, DecodeError::DecoderFailed};
}

Decoded decodeSoundBytes(std::span<const std::uint8_t> bytes)
{
    if (const Decoded refused = checkBytes(bytes); refused.error != DecodeError::None)
        return refused;
    return decodeWithLibrary(bytes);
}

Decoded decodeWithLibrary(std::span<const std::uint8_t> bytes)
{
    SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
    MemorySource source{bytes};
    SF_INFO format{};
    return readAll(sf_open_virtual(&io, SFM_READ, &format, &source), format);
}

} // namespace tk
