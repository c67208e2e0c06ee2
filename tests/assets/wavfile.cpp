/*
 * Loads a whole WAV file into memory, then walks its chunks up to the first data chunk, keeping
 * the format found on the way. The little-endian helpers check no bounds, so sizes are tested
 * before they are called.
 */
#include "wavfile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace {

std::uint32_t le32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    // The top byte is widened to unsigned first; as a promoted int, a value of 0x80 or more would
    // shift into the sign bit.
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

std::uint16_t le16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return std::uint16_t(b[at] | b[at + 1] << 8);
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag)
{
    return std::equal(tag, tag + 4, b.begin() + std::ptrdiff_t(at));
}

} // namespace

double WavFile::seconds() const
{
    return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0;
}

WavFile readWavFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot open " + path);
    WavFile wav;
    wav.bytes.assign(std::istreambuf_iterator<char>(in), {});
    const auto& b = wav.bytes;
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE"))
        throw std::runtime_error("not a RIFF/WAVE file");
    // The RIFF size leaves out its own 8-byte header: a 44-byte file must say 36. Trailing bytes
    // fail too.
    if (le32(b, 4) + 8 != b.size())
        throw std::runtime_error("RIFF size does not match the file size");

    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le32(b, at + 4);
        const std::size_t body = at + 8;
        // The loop condition keeps body within the file, so this subtraction cannot wrap, whereas
        // body + size might where size_t is 32 bits.
        if (size > b.size() - body)
            throw std::runtime_error("chunk runs past the end of the file");
        if (tagAt(b, at, "fmt ")) {
            if (size < 16)
                throw std::runtime_error("fmt chunk too short");
            wav.formatTag = le16(b, body);
            wav.channels = le16(b, body + 2);
            wav.sampleRate = int(le32(b, body + 4));
            wav.bitsPerSample = le16(b, body + 14);
            haveFormat = true;
        } else if (tagAt(b, at, "data")) {
            if (!haveFormat)
                throw std::runtime_error("data before fmt");
            // Other formats return with their header fields set and no samples.
            if (wav.formatTag == 1 && wav.bitsPerSample == 16)
                for (std::size_t i = body; i + 1 < body + size; i += 2)
                    wav.samples.push_back(std::int16_t(le16(b, i)));
            return wav;
        }
        // Chunks are padded to even length: size 5 with its body at 20 puts the next header at 26.
        at = body + size + (size & 1);
    }
    throw std::runtime_error("no data chunk");
}
