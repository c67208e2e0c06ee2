// libFuzzer target: the WAV check that decides whether outside bytes reach the sound
// effect. The bytes are a sound file, read as the player reads one: its first
// wavHeadBytes and its size. Whatever the check answers must hold up against a walk of
// our own through the same bytes; a file it calls playable must really have its "fmt "
// first and a whole "data" chunk inside the file. A sanitizer report, a trap or a
// timeout is a finding.
#include "toolkit/rules/wavheader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace {

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

std::uint32_t le32(std::span<const std::uint8_t> bytes, std::uint64_t at)
{
    require(at + 4 <= bytes.size());
    const std::uint8_t* p = bytes.data() + at;
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t le16(std::span<const std::uint8_t> bytes, std::uint64_t at)
{
    require(at + 2 <= bytes.size());
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

bool tagAt(std::span<const std::uint8_t> bytes, std::uint64_t at, const char* tag)
{
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// A file the check passes: RIFF/WAVE, PCM "fmt " at byte 12 with consistent numbers, and
// after it a chain of chunks, seen in the head, that reaches a "data" chunk lying wholly
// inside the file and holding at least one sample frame.
void requirePlayable(std::span<const std::uint8_t> head, std::uint64_t fileSize)
{
    require(fileSize <= tk::maxWavBytes && fileSize >= head.size());
    require(tagAt(head, 0, "RIFF") && tagAt(head, 8, "WAVE") && tagAt(head, 12, "fmt "));
    const std::uint32_t formatSize = le32(head, 16);
    require(formatSize >= 16 && formatSize % 2 == 0 && 20 + std::uint64_t(formatSize) <= head.size());
    const std::uint16_t channels = le16(head, 22);
    const std::uint16_t blockAlign = le16(head, 32);
    const std::uint16_t bits = le16(head, 34);
    require(le16(head, 20) == 1 && (bits == 8 || bits == 16 || bits == 32));
    require(channels >= 1 && channels <= 8 && blockAlign == channels * (bits / 8));
    std::uint64_t pos = 20 + std::uint64_t(formatSize);
    for (;;) {
        require(pos + 8 <= head.size());
        const std::uint64_t size = le32(head, pos + 4);
        require(pos + 8 + size <= fileSize);
        if (tagAt(head, pos, "data")) {
            require(size >= blockAlign);
            return;
        }
        require(size % 2 == 0);
        pos += 8 + size;
    }
}

void checkAs(std::span<const std::uint8_t> head, std::uint64_t fileSize)
{
    const tk::WavCheck verdict = tk::checkWav(head, fileSize);
    if (verdict == tk::WavCheck::Playable)
        requirePlayable(head, fileSize);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    // As the player reads a file: its head, and its size.
    checkAs(file.first(std::min(size, tk::wavHeadBytes)), size);
    // A file that is longer than the bytes at hand (only its head was read), as long as
    // its RIFF header claims.
    if (size >= 8) {
        const std::uint64_t claimed = 8 + std::uint64_t(le32(file, 4));
        if (claimed > size)
            checkAs(file.first(std::min(size, tk::wavHeadBytes)), claimed);
    }
    return 0;
}
