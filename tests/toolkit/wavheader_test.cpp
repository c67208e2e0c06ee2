/*
 * Checks the verdict that checkWav gives on WAV headers built in memory. Cases start from the
 * output of makeWav, which is a playable file, and most then spoil it at the byte offsets named in
 * testwav.h. Valid variants come first, then files the decoder cannot play, then damaged headers,
 * and last the cases where the file size passed in differs from the bytes at hand.
 */
#include "toolkit/rules/wavheader.h"

#include "testwav.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using tk::WavCheck;
using tk::test::makeWav;
using tk::test::putLe16;
using tk::test::putLe32;
using Bytes = std::vector<std::uint8_t>;

// Passes the buffer's own length as the file size, so a size claimed in the header is measured
// against the bytes really there.
WavCheck check(const Bytes& bytes)
{
    return tk::checkWav(bytes, bytes.size());
}

TEST(WavCheck, acceptsTheFormatsThePlayerDecodes)
{
    const struct {
        const char* name;
        tk::test::WavSpec recipe;
    } good[] = {
        {"PCM 16 mono", {}},
        {"PCM 8 stereo", {.channels = 2, .rate = 11025, .bits = 8}},
        {"PCM 32", {.rate = 44100, .bits = 32}},
        {"eight channels", {.channels = 8}},
        {"one frame of sound", {.frames = 1}},
        {"odd number of 8-bit samples", {.bits = 8, .frames = 81}},
    };
    // The case name is added to the failure message, since one loop runs all the recipes.
    for (const auto& c : good)
        EXPECT_EQ(check(makeWav(c.recipe)), WavCheck::Playable) << c.name;
}

// Inserts a raw chunk between fmt and data. The length is passed apart because the literals hold
// zero bytes, at which a string length would stop.
Bytes withChunkBeforeData(const char* chunk, std::size_t size)
{
    Bytes bytes = makeWav();
    bytes.insert(bytes.begin() + tk::test::wavDataTag, chunk, chunk + size);
    // The RIFF size leaves out its own tag and size field, 8 bytes together. It must grow with the
    // insertion, or the verdict could come from a wrong RIFF size and not from the chunk.
    putLe32(bytes, tk::test::wavRiffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

// Qt's decoder (checked on 6.4) fails on these, so the default sound must play instead.
TEST(WavCheck, rejectsWhatTheDecoderCannotPlay)
{
    EXPECT_EQ(check(makeWav({.format = 3, .bits = 32})), WavCheck::UnsupportedFormat) << "float";
    EXPECT_EQ(check(makeWav({.format = 0xFFFE})), WavCheck::UnsupportedFormat) << "extensible";
    // A fmt chunk is present here, yet the verdict is NoFormat: fmt must be the first chunk.
    EXPECT_EQ(check(makeWav({.listBeforeFormat = true})), WavCheck::NoFormat) << "a chunk before fmt";
    // This chunk has 8 header bytes, one data byte and one pad byte, 10 in all. The next case has
    // two data bytes in the same 10, so only the odd size makes the difference.
    EXPECT_EQ(check(withChunkBeforeData("JUNK\x01\0\0\0z\0", 10)), WavCheck::UnsupportedLayout) << "odd chunk";
    EXPECT_EQ(check(withChunkBeforeData("JUNK\x02\0\0\0zz", 10)), WavCheck::Playable) << "even chunk";
    EXPECT_EQ(check(withChunkBeforeData("LIST\x06\0\0\0INFOxy", 14)), WavCheck::Playable) << "even LIST";
}

// One way to break a good file; spoil edits the bytes in place and may shorten them.
struct Hostile {
    const char* name;
    std::function<void(Bytes&)> spoil;
    WavCheck expected;
};

TEST(WavCheck, rejectsHostileAndBrokenHeaders)
{
    // Each case expects one exact verdict, so the table also fixes which check wins. A file of 15
    // bytes ends inside the fmt tag and gives NoFormat, while 17 bytes hold the whole tag but not
    // its size and give Truncated.
    const Hostile cases[] = {
        {"empty file", [](Bytes& b) { b.clear(); }, WavCheck::NotRiff},
        {"eleven bytes", [](Bytes& b) { b.resize(11); }, WavCheck::NotRiff},
        {"not RIFF", [](Bytes& b) { b[0] = 'X'; }, WavCheck::NotRiff},
        {"RIFF but AVI",
         [](Bytes& b) {
             b[8] = 'A';
             b[9] = 'V';
             b[10] = 'I';
             b[11] = ' ';
         },
         WavCheck::NotRiff},
        {"header only", [](Bytes& b) { b.resize(12); }, WavCheck::NoFormat},
        {"cut inside fmt", [](Bytes& b) { b.resize(30); }, WavCheck::Truncated},
        {"cut inside data", [](Bytes& b) { b.resize(b.size() - 1); }, WavCheck::Truncated},
        {"cut before data", [](Bytes& b) { b.resize(tk::test::wavDataTag); }, WavCheck::NoData},
        {"fmt size near 4 GiB", [](Bytes& b) { putLe32(b, tk::test::wavFormatSize, 0xFFFFFFFFu); },
         WavCheck::Truncated},
        {"fmt too short", [](Bytes& b) { putLe32(b, tk::test::wavFormatSize, 8); }, WavCheck::BadFormat},
        {"fmt of odd size", [](Bytes& b) { putLe32(b, tk::test::wavFormatSize, 17); }, WavCheck::BadFormat},
        {"data size 0xFFFFFFFF, as streaming writers leave it",
         [](Bytes& b) { putLe32(b, tk::test::wavDataSize, 0xFFFFFFFFu); }, WavCheck::Truncated},
        {"no fmt", [](Bytes& b) { b[tk::test::wavFormatTag] = 'x'; }, WavCheck::NoFormat},
        {"fifteen bytes", [](Bytes& b) { b.resize(15); }, WavCheck::NoFormat},
        {"cut after the fmt tag", [](Bytes& b) { b.resize(17); }, WavCheck::Truncated},
        {"no data", [](Bytes& b) { b[tk::test::wavDataTag] = 'x'; }, WavCheck::NoData},
        {"empty data",
         [](Bytes& b) {
             // The file ends right after the 4-byte size field, so the data chunk is complete but
             // holds no samples.
             putLe32(b, tk::test::wavDataSize, 0);
             b.resize(tk::test::wavDataSize + 4);
         },
         WavCheck::NoData},
        {"compressed (ADPCM)", [](Bytes& b) { putLe16(b, tk::test::wavFormat, 2); }, WavCheck::UnsupportedFormat},
        {"MP3 in WAV", [](Bytes& b) { putLe16(b, tk::test::wavFormat, 0x55); }, WavCheck::UnsupportedFormat},
        {"24 bits",
         [](Bytes& b) {
             // Block align and byte rate follow the new width (24 / 8 = 3 bytes for a mono frame),
             // so that the width itself is what gets refused.
             putLe16(b, tk::test::wavBits, 24);
             putLe16(b, tk::test::wavBlockAlign, 3);
             putLe32(b, tk::test::wavByteRate, 24000);
         },
         WavCheck::UnsupportedFormat},
        {"zero bits", [](Bytes& b) { putLe16(b, tk::test::wavBits, 0); }, WavCheck::UnsupportedFormat},
        {"no channels",
         [](Bytes& b) {
             // With no channels, zero block align and zero byte rate agree with each other, which
             // leaves the channel count as the thing to catch.
             putLe16(b, tk::test::wavChannels, 0);
             putLe16(b, tk::test::wavBlockAlign, 0);
             putLe32(b, tk::test::wavByteRate, 0);
         },
         WavCheck::BadFormat},
        {"65535 channels", [](Bytes& b) { putLe16(b, tk::test::wavChannels, 0xFFFF); }, WavCheck::BadFormat},
        {"rate 0",
         [](Bytes& b) {
             // A zero byte rate matches a zero sample rate, so comparing the two would not reveal
             // the fault.
             putLe32(b, tk::test::wavRate, 0);
             putLe32(b, tk::test::wavByteRate, 0);
         },
         WavCheck::BadFormat},
        {"rate 4 GHz", [](Bytes& b) { putLe32(b, tk::test::wavRate, 0xFFFFFFFFu); }, WavCheck::BadFormat},
        {"block align wrong", [](Bytes& b) { putLe16(b, tk::test::wavBlockAlign, 7); }, WavCheck::BadFormat},
        {"byte rate wrong", [](Bytes& b) { putLe32(b, tk::test::wavByteRate, 1); }, WavCheck::BadFormat},
    };
    for (const auto& c : cases) {
        // A fresh file for each case keeps one case's damage out of the next.
        Bytes bytes = makeWav();
        c.spoil(bytes);
        EXPECT_EQ(check(bytes), c.expected) << c.name;
    }
}

TEST(WavCheck, needsOnlyTheHeadOfALongFile)
{
    const Bytes bytes = makeWav({.frames = 100000});
    const std::span<const std::uint8_t> head(bytes.data(), tk::wavHeadBytes);
    EXPECT_EQ(tk::checkWav(head, bytes.size()), WavCheck::Playable);
    // The head is unchanged and only the stated file size drops by one byte, which shows that the
    // data size is compared with the file size and not with the length of the head.
    EXPECT_EQ(tk::checkWav(head, bytes.size() - 1), WavCheck::Truncated);
}

} // namespace

namespace {

TEST(WavCheck, refusesAFileLargerThanAnySoundEffectFromItsSize)
{
    // A well-formed header that claims 2 GiB of samples, as a stretched file would have.
    Bytes bytes = makeWav();
    // 2 GiB is 2147483648, which still fits the unsigned 32-bit size field.
    const std::uint64_t claimed = 2ull << 30;
    putLe32(bytes, tk::test::wavDataSize, static_cast<std::uint32_t>(claimed));
    // The stated size covers the claimed samples, so the file does not count as Truncated.
    const std::uint64_t fileSize = bytes.size() + claimed;
    EXPECT_EQ(tk::checkWav(bytes, fileSize), WavCheck::TooLarge);

    // Here the header claims little and only the size passed in is one byte over the limit, which
    // must be enough for a refusal.
    const Bytes small = makeWav();
    EXPECT_EQ(tk::checkWav(small, tk::maxWavBytes + 1), WavCheck::TooLarge);
}

} // namespace
