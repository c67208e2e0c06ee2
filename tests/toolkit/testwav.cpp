/*
 * Builds a WAV file in memory, appending its chunks in file order with every number low byte
 * first. The RIFF size is not known until the end, so it is written as zero and then patched in
 * place. The same patching functions let a caller alter single fields of a finished file by
 * offset.
 */
#include "testwav.h"

#include <cmath>

namespace tk::test {
namespace {

void append(std::vector<std::uint8_t>& bytes, const char* tag)
{
    // One byte at a time: GCC 12 wrongly warns of an overflow for a range insert here.
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(tag[i]));
}

// Low byte first: 8000, which is 0x1F40, becomes 40 1F 00 00.
void append32(std::vector<std::uint8_t>& bytes, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void append16(std::vector<std::uint8_t>& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

} // namespace

// Overwrites bytes already there and never grows the file; an offset past the end makes at()
// throw.
void putLe16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value)
{
    bytes.at(at) = static_cast<std::uint8_t>(value);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void putLe32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> makeWav(const WavRecipe& recipe)
{
    // Bytes per frame over all channels: 2 channels of 16 bits give 4.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(recipe.channels * (recipe.bits / 8));
    std::vector<std::uint8_t> bytes;
    append(bytes, "RIFF");
    append32(bytes, 0);
    append(bytes, "WAVE");
    if (recipe.listBeforeFormat) {
        append(bytes, "LIST");
        // The size counts "INFO" and the 'x' but not the pad byte, which a reader must skip by
        // itself.
        append32(bytes, 5);
        append(bytes, "INFO");
        bytes.push_back('x');
        bytes.push_back(0); // pad byte
    }
    const bool extensible = recipe.format == 0xFFFE;
    append(bytes, "fmt ");
    // The extensible form adds 24 bytes to the plain 16: a 2-byte length and the 22 bytes it
    // counts.
    append32(bytes, extensible ? 40 : 16);
    append16(bytes, recipe.format);
    append16(bytes, recipe.channels);
    append32(bytes, recipe.rate);
    append32(bytes, recipe.rate * blockAlign);
    append16(bytes, blockAlign);
    append16(bytes, recipe.bits);
    if (extensible) {
        append16(bytes, 22);
        append16(bytes, recipe.bits);
        append32(bytes, 0);
        append16(bytes, 1); // PCM sub-format, then the rest of the GUID
        const std::uint8_t guidTail[] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                         0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        bytes.insert(bytes.end(), std::begin(guidTail), std::end(guidTail));
    }
    append(bytes, "data");
    append32(bytes, recipe.frames * blockAlign);
    // One value per channel per frame, interleaved.
    for (std::uint32_t i = 0; i < recipe.frames * recipe.channels; ++i) {
        const double sample = std::sin(i * 0.3);
        switch (recipe.bits) {
        case 8:
            // 8-bit samples are unsigned with silence at 128, so these run from 28 to 228.
            bytes.push_back(static_cast<std::uint8_t>(128 + 100 * sample));
            break;
        case 16:
            // Goes through the signed type first, since converting a negative double straight to
            // an unsigned type is undefined.
            append16(bytes, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * sample)));
            break;
        default:
            // Other widths get a byte pattern that follows the sample's index, not the sine.
            for (int b = 0; b < recipe.bits / 8; ++b)
                bytes.push_back(static_cast<std::uint8_t>(i + b));
            break;
        }
    }
    // The size leaves out the tag and the size field itself: the default recipe makes 204 bytes
    // and stores 196.
    putLe32(bytes, wavRiffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

} // namespace tk::test
