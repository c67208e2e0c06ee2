#pragma once
// Reads a sound file whole into samples held in memory, ready to hand to the sound server:
// every WAV coding a desktop plays (PCM of 8 to 32 bits, float, mu-law, A-law, IMA and
// Microsoft ADPCM, WAVE_FORMAT_EXTENSIBLE, any number of channels), and the other formats
// libsndfile reads (AIFF, FLAC, Ogg). The file is outside input: whatever its header
// claims, no more than a bounded amount is read or allocated, and a file that is not a
// regular file is never opened for reading (a named pipe would wait for a writer). A WAV
// file whose chunks claim more than the file holds is refused before libsndfile sees it
// (libsndfile 1.2 can loop on such a chunk), and one cut short is not played in part: it
// is broken, and the program's default sound says so. Since the library may loop on
// layouts nobody has met yet, a file is decoded in a child process that is killed when it
// takes too long: one bad file costs a moment of its thread, never the program's sound.

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tk {

// Interleaved signed 16-bit samples, channel by channel within each frame: what every
// sound server mixes, at half the memory of floats; finer codings are rounded to it.
struct DecodedSound {
    int sampleRate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

enum class DecodeError {
    None,
    Missing,       // no such file
    NotAFile,      // a folder, a pipe, a device
    TooLarge,      // the file, or the sound it holds, is larger than any sound effect
    Unreadable,    // not a sound file libsndfile reads
    Truncated,     // its header claims more samples than the file holds
    BadFormat,     // a rate or a channel count that no sound server plays
    Empty,         // no sample at all
    DecoderFailed, // libsndfile crashed on it, or had not finished with it by the deadline
};

const char* describe(DecodeError error);

struct Decoded {
    std::shared_ptr<const DecodedSound> sound; // null unless error is None
    DecodeError error = DecodeError::None;
};

// A sound effect lasts seconds: a larger file is refused from its size alone.
inline constexpr std::uint64_t maxSoundFileBytes = 64ull << 20;
// What decoding may make of it (32 MiB of samples: about three minutes of stereo at
// 48 kHz). A compressed file can hold far more than its size; it is cut off here.
inline constexpr std::size_t maxDecodedSamples = 16u << 20;
// What a sound server takes (PulseAudio's and PipeWire's limits).
inline constexpr int maxChannels = 32;
inline constexpr int minSampleRate = 1000;
inline constexpr int maxSampleRate = 384000;

// How long libsndfile may take over a file of the size: far more than decoding the largest
// sound effect takes on a slow machine, and then it is given up.
std::chrono::milliseconds decodeDeadline(std::size_t fileBytes);

// A file is decoded in a child process, within the deadline for its size: whatever
// libsndfile does with the bytes, this returns.
Decoded decodeSoundFile(const std::string& path);
// Decoded here, on the calling thread, its reads within a budget but not its time; for the
// fuzzer, which watches the time itself.
Decoded decodeSoundBytes(std::span<const std::uint8_t> bytes);
// The same without the layout check first: what libsndfile alone makes of the bytes.
Decoded decodeWithLibrary(std::span<const std::uint8_t> bytes);

} // namespace tk
