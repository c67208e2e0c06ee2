#include "toolkit/rules/riffchunks.h"

#include "testwav.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tk::RiffLayout;

// The file with a chunk put before its data chunk, the RIFF size kept right.
Bytes withChunk(Bytes bytes, const std::string& chunk)
{
    bytes.insert(bytes.begin() + tk::test::wavDataTag, chunk.begin(), chunk.end());
    tk::test::putLe32(bytes, tk::test::wavRiffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

TEST(RiffLayout, refusesEveryChunkThatClaimsMoreThanWhatHoldsIt)
{
    using namespace std::string_literals;
    const struct {
        const char* name;
        std::function<Bytes()> file;
        RiffLayout expected;
    } cases[] = {
        {"a plain WAV", [] { return tk::test::makeWav(); }, RiffLayout::Sound},
        {"a LIST chunk of odd size, padded", [] { return tk::test::makeWav({.listBeforeFormat = true}); },
         RiffLayout::Sound},
        {"LIST/INFO with a sub-chunk",
         [] { return withChunk(tk::test::makeWav(), "LIST\x0e\0\0\0INFOINAM\x02\0\0\0ab"s); }, RiffLayout::Sound},
        {"the RIFF size wrong (streaming writers)",
         [] {
             Bytes b = tk::test::makeWav();
             tk::test::putLe32(b, tk::test::wavRiffSize, 0xFFFFFFFFu);
             return b;
         },
         RiffLayout::Sound},
        {"data cut short",
         [] {
             Bytes b = tk::test::makeWav();
             b.resize(b.size() - 10);
             return b;
         },
         RiffLayout::Truncated},
        {"data of four billion bytes",
         [] {
             Bytes b = tk::test::makeWav();
             tk::test::putLe32(b, tk::test::wavDataSize, 0xFFFFFFFFu);
             return b;
         },
         RiffLayout::Truncated},
        {"a LIST chunk of four billion bytes",
         [] { return withChunk(tk::test::makeWav(), "LIST\xff\xff\xff\xffINFO"s); }, RiffLayout::Broken},
        {"a sub-chunk past its LIST",
         [] { return withChunk(tk::test::makeWav(), "LIST\x0e\0\0\0INFOINAM\x20\0\0\0ab"s); }, RiffLayout::Broken},
        {"fmt past the end",
         [] {
             Bytes b = tk::test::makeWav();
             b.resize(30);
             return b;
         },
         RiffLayout::Broken},
        {"not RIFF",
         [] {
             return Bytes{'h', 'e', 'l', 'l', 'o'};
         },
         RiffLayout::NotRiff},
        {"an AIFF file", [] { return Bytes{'F', 'O', 'R', 'M', 0, 0, 0, 4, 'A', 'I', 'F', 'F'}; }, RiffLayout::NotRiff},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::checkRiffLayout(c.file()), c.expected) << c.name;
}

} // namespace
