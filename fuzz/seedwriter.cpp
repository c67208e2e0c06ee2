// Writes the fuzzer's seeds into a folder: every good sample clip and every hostile one.
#include "hostileclips.h"
#include "sampleclips.h"
#include "seedfolder.h"

#include <cstdio>
#include <string>

// Builds a clip from each sample recipe, writes the hostile clips' bytes as they stand and prints
// how many writes succeeded; without a folder argument it returns 2.
int main(int argc, char** argv)
{
    const auto folder = fuzzseeds::seedFolder(argc, argv);
    if (!folder)
        return 2;
    using fuzzseeds::writeSeed;
    std::size_t written = 0;
    for (const auto& sample : tk::avi::testclips::sampleClips())
        written += writeSeed(*folder + "/sample-" + std::to_string(written) + ".avi",
                             tk::avi::testclips::writeClip(sample.recipe).bytes);
    // The count also numbers the files and runs on: after 5 samples written, the first name is
    // hostile-5.avi.
    for (const auto& hostile : tk::avi::testclips::hostileClips())
        written += writeSeed(*folder + "/hostile-" + std::to_string(written) + ".avi", hostile.bytes);
    std::printf("avi fuzz: wrote %zu seed clips\n", written);
    return 0;
}
