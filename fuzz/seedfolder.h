#pragma once
// What the fuzzers' seed writers share: the folder named on the command line, and
// writing one seed file into it.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <span>
#include <string>

namespace fuzzseeds {

// The one argument, the folder to write into; nothing (after a usage line) otherwise.
inline std::optional<std::string> seedFolder(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s seed-folder\n", argv[0]);
        return std::nullopt;
    }
    return std::string(argv[1]);
}

inline bool writeSeed(const std::string& path, std::span<const std::uint8_t> bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace fuzzseeds
