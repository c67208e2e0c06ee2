// Writes the fuzzer's seeds into a folder: every good sample clip and every hostile one.
#include "hostileclips.h"
#include "sampleclips.h"

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using tk::avi::testclips::Bytes;

bool writeSeed(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s seed-folder\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    std::size_t written = 0;
    for (const auto& sample : tk::avi::testclips::sampleClips())
        written += writeSeed(folder + "/sample-" + std::to_string(written) + ".avi",
                             tk::avi::testclips::writeClip(sample.recipe).bytes);
    for (const auto& hostile : tk::avi::testclips::hostileClips())
        written += writeSeed(folder + "/hostile-" + std::to_string(written) + ".avi", hostile.bytes);
    std::printf("avi fuzz: wrote %zu seed clips\n", written);
    return 0;
}
