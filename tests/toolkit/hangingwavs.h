#pragma once
// WAV files on which libsndfile 1.2.0 (Debian 12) never returns from sf_open_virtual: a
// LIST chunk whose last sub-chunk header runs past the LIST's end and claims a size near
// 2^32, so the library's 32-bit count of what it has read wraps round and the sub-chunk
// walk starts over for good, with no further read or seek. For the decoder's tests and as
// the fuzzer's seeds.

#include <cstdint>
#include <span>
#include <string_view>

namespace tk::test {

struct HangingWav {
    const char* name;
    std::string_view bytes;

    std::span<const std::uint8_t> span() const
    {
        return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
    }
};

using namespace std::string_view_literals;

inline constexpr HangingWav hangingWavs[] = {
    // 29 bytes: no "fmt " at all; a LIST of an unknown type, its sub-chunk claiming
    // 0xFFFFFFF8 bytes with one byte of it in the file.
    {"unknown LIST type, 0xFFFFFFF8", "RIFF\x44\0\0\0WAVELIST\x09\0\0\0\xf6\0\0\0\xf8\xff\xff\xff\0"sv},
    // Another type, and an odd size that its pad byte rounds up to the same wrap.
    {"another LIST type, odd 0xFFFFFFF7", "RIFF\x44\0\0\0WAVELIST\x09\0\0\0xyzw\xf7\xff\xff\xff\0"sv},
    // The big-endian twin of the first (found by the fuzzer with libsndfile instrumented).
    {"RIFX, big-endian sizes", "RIFX\0\0\0\x44WAVELIST\0\0\0\x09\xf6\0\0\0\xff\xff\xff\xf8\0"sv},
    // A whole WAV: "fmt ", then the LIST (of even size), then a "data" chunk that plays.
    {"between fmt and data, even LIST",
     "RIFF\x3e\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0"
     "LIST\x0a\0\0\0\xf6\0\0\0\xf8\xff\xff\xff\0\0data\x08\0\0\0\0\0\0\0\0\0\0\0"sv},
};

} // namespace tk::test
