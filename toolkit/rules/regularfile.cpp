#include "toolkit/rules/regularfile.h"

#ifdef _WIN32
#include <windows.h>

#include <algorithm>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace tk {

#ifdef _WIN32

namespace {

std::wstring widened(const std::string& utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

} // namespace

FileBytes readRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    const std::wstring wide = widened(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {FileProblem::Missing, {}};
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {FileProblem::NotAFile, {}};
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {FileProblem::Unreadable, {}};
    FileBytes result;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK)
        result.problem = FileProblem::NotAFile;
    else if (!GetFileSizeEx(file, &size))
        result.problem = FileProblem::Unreadable;
    else if (static_cast<std::uint64_t>(size.QuadPart) > maxBytes)
        result.problem = FileProblem::TooLarge;
    if (result.problem == FileProblem::None) {
        result.bytes.resize(static_cast<std::size_t>(size.QuadPart));
        std::size_t got = 0;
        while (got < result.bytes.size()) {
            DWORD n = 0;
            const auto want = static_cast<DWORD>(std::min<std::size_t>(result.bytes.size() - got, 1u << 30));
            if (!ReadFile(file, result.bytes.data() + got, want, &n, nullptr)) {
                result = {FileProblem::Unreadable, {}};
                break;
            }
            if (n == 0)
                break;
            got += n;
        }
        if (result.problem == FileProblem::None)
            result.bytes.resize(got);
    }
    CloseHandle(file);
    return result;
}

#else

FileBytes readRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    // Looked at first, so that a pipe or a device is not even opened.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {FileProblem::NotAFile, {}};
    // Opened once, without blocking, and checked again on the opened file: it may have been
    // swapped for something else in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT ? FileProblem::Missing : FileProblem::Unreadable, {}};
    FileBytes result;
    if (::fstat(fd, &info) != 0)
        result.problem = FileProblem::Unreadable;
    else if (!S_ISREG(info.st_mode))
        result.problem = FileProblem::NotAFile;
    else if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        result.problem = FileProblem::TooLarge;
    if (result.problem == FileProblem::None) {
        result.bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < result.bytes.size()) {
            const ssize_t n = ::read(fd, result.bytes.data() + got, result.bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = {FileProblem::Unreadable, {}};
                break;
            }
            if (n == 0)
                break;
            got += static_cast<std::size_t>(n);
        }
        if (result.problem == FileProblem::None)
            result.bytes.resize(got);
    }
    ::close(fd);
    return result;
}

#endif

} // namespace tk
