#pragma once
// A folder of a test's own under /tmp, gone with the test, for the sound engine's tests
// (which have no Qt to make one).

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace tk::test {

class ScratchFolder {
public:
    ScratchFolder()
    {
        char pattern[] = "/tmp/trio-test-XXXXXX";
        root_ = ::mkdtemp(pattern);
    }
    ~ScratchFolder() { std::filesystem::remove_all(root_); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string operator/(const std::string& name) const { return (root_ / name).string(); }
    const std::filesystem::path& root() const { return root_; }

    // Writes the bytes (or text) to the named file, making its folders.
    template<class Bytes>
    void write(const std::string& name, const Bytes& bytes) const
    {
        std::filesystem::create_directories((root_ / name).parent_path());
        std::ofstream(root_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(std::data(bytes)), static_cast<std::streamsize>(std::size(bytes)));
    }

private:
    std::filesystem::path root_;
};

} // namespace tk::test
