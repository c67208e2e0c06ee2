// Writes the WAV fuzzer's seeds into a folder: files of every sample layout the player
// takes, the same files with the chunks the check must refuse, and the files libsndfile
// is known to loop on, whose neighbours may loop too.
#include "hangingwavs.h"
#include "seedfolder.h"
#include "testwav.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using tk::test::WavRecipe;

Bytes withChunkBeforeData(Bytes bytes, const std::string& chunk)
{
    bytes.insert(bytes.begin() + tk::test::wavDataTag, chunk.begin(), chunk.end());
    tk::test::putLe32(bytes, tk::test::wavRiffSize, static_cast<std::uint32_t>(bytes.size() - 8));
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    const auto folder = fuzzseeds::seedFolder(argc, argv);
    if (!folder)
        return 2;
    const WavRecipe recipes[] = {
        {},
        {.channels = 2, .rate = 11025, .bits = 8, .frames = 81},
        {.rate = 44100, .bits = 32, .frames = 4},
        {.channels = 8, .frames = 2},
        {.frames = 1},
        {.format = 3, .bits = 32},
        {.format = 0xFFFE},
        {.listBeforeFormat = true},
        {.frames = 40000}, // longer than the head the player reads
    };
    std::vector<Bytes> seeds;
    for (const WavRecipe& recipe : recipes)
        seeds.push_back(tk::test::makeWav(recipe));
    seeds.push_back(withChunkBeforeData(tk::test::makeWav(), std::string("LIST\x06\0\0\0INFOxy", 14)));
    seeds.push_back(withChunkBeforeData(tk::test::makeWav(), std::string("JUNK\x01\0\0\0z\0", 10)));
    for (const auto& hanging : tk::test::hangingWavs)
        seeds.emplace_back(hanging.span().begin(), hanging.span().end());
    std::size_t written = 0;
    for (const Bytes& seed : seeds)
        written += fuzzseeds::writeSeed(*folder + "/seed-" + std::to_string(written) + ".wav", seed);
    std::printf("wav fuzz: wrote %zu seed files\n", written);
    return written == seeds.size() ? 0 : 1;
}
