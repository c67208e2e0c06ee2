#pragma once
// Reads a file beside the program whole, as outside input: only a regular file, opened
// once and without blocking (a named pipe put in its place would wait for a writer), its
// type and size checked on the opened file itself, never read past the limit given.

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

enum class FileProblem {
    None,
    Missing,    // no such file
    NotAFile,   // a folder, a pipe, a device
    TooLarge,   // larger than the limit
    Unreadable, // there, but it cannot be opened or read
};

struct FileBytes {
    FileProblem problem = FileProblem::None;
    std::vector<std::uint8_t> bytes; // empty unless problem is None
};

// `path` in UTF-8. A file that shrinks while it is read gives what it still held.
FileBytes readRegularFile(const std::string& path, std::uint64_t maxBytes);

} // namespace tk
