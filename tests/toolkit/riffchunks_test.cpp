/*
 * Checks the verdict tk::checkRiffLayout gives on the chunk sizes of a sound file held in memory.
 * Starting from one good WAV, the helpers add a chunk, cut the end off or overwrite a size field,
 * and a table pairs the results with the RiffLayout expected.
 */
#include "toolkit/rules/riffchunks.h"

#include "hangingwavs.h"
#include "testwav.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tk::RiffLayout;

// The file with a chunk put before its data chunk, the RIFF size kept right.
Bytes withChunk(Bytes bytes, const std::string& chunk)
{
    bytes.insert(bytes.begin() + tk::test::wavDataTag, chunk.begin(), chunk.end());
    // The RIFF size leaves out its own tag and size field, 8 bytes, so a file of 100 bytes states
    // 92.
    tk::test::putLe32(bytes, tk::test::wavRiffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

TEST(RiffLayout, refusesEveryChunkThatClaimsMoreThanWhatHoldsIt)
{
    using namespace std::string_literals;
    const Bytes wav = tk::test::makeWav();
    const auto cutTo = [&](std::size_t size) {
        Bytes file = wav;
        file.resize(size);
        return file;
    };
    // The file keeps its length; only the four bytes at that offset change.
    const auto withSize = [&](std::size_t at, std::uint32_t size) {
        Bytes file = wav;
        tk::test::putLe32(file, at, size);
        return file;
    };
    // The s suffix keeps the NUL bytes inside the literals. The good LIST states 14 bytes: INFO 4,
    // INAM 4, its size 4 and ab 2. With 0x20 the sub-chunk claims 32 where 2 are left, and a LIST
    // of 8 ends right after INAM, before its size.
    const struct {
        const char* name;
        Bytes file;
        RiffLayout expected;
    } cases[] = {
        {"a plain WAV", wav, RiffLayout::Sound},
        {"a LIST chunk of odd size, padded", tk::test::makeWav({.listBeforeFormat = true}), RiffLayout::Sound},
        {"LIST/INFO with a sub-chunk", withChunk(wav, "LIST\x0e\0\0\0INFOINAM\x02\0\0\0ab"s), RiffLayout::Sound},
        {"the RIFF size wrong (streaming writers)", withSize(tk::test::wavRiffSize, 0xFFFFFFFFu), RiffLayout::Sound},
        {"data cut short", cutTo(wav.size() - 10), RiffLayout::Truncated},
        {"data of four billion bytes", withSize(tk::test::wavDataSize, 0xFFFFFFFFu), RiffLayout::Truncated},
        {"a LIST chunk of four billion bytes", withChunk(wav, "LIST\xff\xff\xff\xffINFO"s), RiffLayout::Broken},
        {"a sub-chunk past its LIST", withChunk(wav, "LIST\x0e\0\0\0INFOINAM\x20\0\0\0ab"s), RiffLayout::Broken},
        {"a sub-chunk header cut by its LIST's end", withChunk(wav, "LIST\x08\0\0\0INFOINAM"s), RiffLayout::Broken},
        {"fmt past the end", cutTo(30), RiffLayout::Broken},
        {"not RIFF", Bytes{'h', 'e', 'l', 'l', 'o'}, RiffLayout::NotRiff},
        {"an AIFF file", Bytes{'F', 'O', 'R', 'M', 0, 0, 0, 4, 'A', 'I', 'F', 'F'}, RiffLayout::NotRiff},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::checkRiffLayout(c.file), c.expected) << c.name;
    for (const auto& hanging : tk::test::hangingWavs)
        EXPECT_EQ(tk::checkRiffLayout(hanging.span()), RiffLayout::Broken) << hanging.name;
}

} // namespace
