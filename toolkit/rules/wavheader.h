#pragma once
// Checks that a WAV file is one the sound player can play, before it is handed over:
// a RIFF/WAVE file that starts with a sane "fmt " chunk (PCM of 8, 16 or 32 bits),
// followed, after any chunks of even size, by a "data" chunk that lies wholly inside
// the file. Qt's WAV decoder fails on everything else (float or extensible formats,
// chunks before "fmt ", the pad byte of an odd-sized chunk), and it never finishes
// loading a data chunk that runs past the end of the file.

#include <cstdint>
#include <span>

namespace tk {

enum class WavCheck {
    Playable,
    NotRiff,           // no "RIFF....WAVE" at the start
    Truncated,         // a chunk runs past the end of the file
    NoFormat,          // no "fmt " chunk first
    UnsupportedLayout, // a chunk of odd size between "fmt " and "data"
    UnsupportedFormat, // a sample format the player cannot decode
    BadFormat,         // contradictory or impossible numbers in "fmt "
    NoData,            // no "data" chunk, or one with no whole sample frame
    TooLarge,          // larger than any sound effect: the player would load it whole
};

// A sound effect is a few seconds long; a file larger than this is refused from its size,
// since the player reads the whole of it into memory before it plays anything.
inline constexpr std::uint64_t maxWavBytes = 64ull << 20;

// `head` is the start of the file (at least up to the start of the data chunk's bytes,
// more is fine); `fileSize` is the size of the whole file.
WavCheck checkWav(std::span<const std::uint8_t> head, std::uint64_t fileSize);

// How many bytes of a file checkWav needs to see at most.
inline constexpr std::size_t wavHeadBytes = 64 * 1024;

} // namespace tk
