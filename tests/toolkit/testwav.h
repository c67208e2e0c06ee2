#pragma once
// Writes small WAV files for the sound tests.

#include <cstdint>
#include <string>
#include <vector>

namespace tk::test {

struct WavRecipe {
    std::uint16_t format = 1; // 1 PCM, 3 float, 0xFFFE extensible
    std::uint16_t channels = 1;
    std::uint32_t rate = 8000;
    std::uint16_t bits = 16;
    std::uint32_t frames = 80;
    bool listBeforeFormat = false; // a LIST chunk of odd size (padded) before "fmt "
};

// A whole file: RIFF header, "fmt " and "data" with a short tone.
std::vector<std::uint8_t> makeWav(const WavRecipe& recipe = {});

// Byte offsets in a file written by makeWav without the LIST chunk.
inline constexpr std::size_t wavRiffSize = 4;
inline constexpr std::size_t wavFormatTag = 12;
inline constexpr std::size_t wavFormatSize = 16;
inline constexpr std::size_t wavFormat = 20;
inline constexpr std::size_t wavChannels = 22;
inline constexpr std::size_t wavRate = 24;
inline constexpr std::size_t wavByteRate = 28;
inline constexpr std::size_t wavBlockAlign = 32;
inline constexpr std::size_t wavBits = 34;
inline constexpr std::size_t wavDataTag = 36;
inline constexpr std::size_t wavDataSize = 40;

void putLe16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value);
void putLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

} // namespace tk::test
