/*
 * Reads a disk file into memory up to the caller's limit, or reports what kind of problem
 * prevented it. Each platform's readRegularFile() checks the path, opens it, checks the opened
 * file again and passes its size and a small read function to the shared readOpened(). The file is
 * closed after that, so an early return added after the open must close it first.
 */
#include "toolkit/files/regularfile.h"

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
namespace {

// The bytes of an opened file of `size` bytes, read with `readSome` (the count read, 0 at
// the end, negative on an error) until its end or its size, whichever comes first.
template<typename ReadSome>
FileBytes readOpened(std::uint64_t size, std::uint64_t maxBytes, ReadSome readSome)
{
    // Tested before the buffer is allocated, so the limit also bounds the memory; a file of
    // exactly maxBytes passes.
    if (size > maxBytes)
        return {FileProblem::TooLarge, {}};
    FileBytes result;
    result.bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    // One read may bring less than asked: 10 bytes can come as 6 and then 4. Bytes added to the
    // file after its size was taken are not read.
    while (got < result.bytes.size()) {
        const long long n = readSome(result.bytes.data() + got, result.bytes.size() - got);
        // An error drops what was read so far, so a caller never gets part of a file from a failed
        // read.
        if (n < 0)
            return {FileProblem::Unreadable, {}};
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    // A file that shrank meanwhile ends early; the unread zero bytes are cut off.
    result.bytes.resize(got);
    return result;
}

#ifdef _WIN32

std::wstring widened(const std::string& utf8)
{
    // The first call only counts. The length is passed explicitly, so no terminating null is
    // counted or written.
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

#endif

} // namespace

#ifdef _WIN32

FileBytes readRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    const std::wstring wide = widened(path);
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {FileProblem::Missing, {}};
    // CreateFileW() with these flags fails on a directory, which would then be reported as
    // unreadable.
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return {FileProblem::NotAFile, {}};
    // Sharing for writing lets a file be read that another program has open to write.
    const HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {FileProblem::Unreadable, {}};
    // Stays Unreadable if the size cannot be had.
    FileBytes result{FileProblem::Unreadable, {}};
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK) {
        result.problem = FileProblem::NotAFile;
    } else if (GetFileSizeEx(file, &size)) {
        result =
            readOpened(static_cast<std::uint64_t>(size.QuadPart), maxBytes, [file](std::uint8_t* to, std::size_t want) {
                DWORD n = 0;
                // ReadFile() takes a 32-bit count: a request of 4 GiB would be cut to 0 and look
                // like the end of the file. The loop in readOpened() asks for the rest.
                const auto asked = static_cast<DWORD>(std::min<std::size_t>(want, 1u << 30));
                return ReadFile(file, to, asked, &n, nullptr) ? static_cast<long long>(n) : -1LL;
            });
    }
    CloseHandle(file);
    return result;
}

#else

FileBytes readRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    // Looked at first, so that a pipe or a device is not even opened.
    struct stat info {};
    // ENOTDIR means that a part of the path before the last is not a directory, so the file cannot
    // exist.
    if (::stat(path.c_str(), &info) != 0)
        return {errno == ENOENT || errno == ENOTDIR ? FileProblem::Missing : FileProblem::Unreadable, {}};
    if (!S_ISREG(info.st_mode))
        return {FileProblem::NotAFile, {}};
    // Opened once, without blocking, and checked again on the opened file: it may have been
    // swapped for something else in between.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {errno == ENOENT ? FileProblem::Missing : FileProblem::Unreadable, {}};
    FileBytes result{FileProblem::Unreadable, {}};
    // Fills info anew, so the size used below is that of the opened file, not of the earlier look.
    if (::fstat(fd, &info) == 0) {
        if (!S_ISREG(info.st_mode)) {
            result.problem = FileProblem::NotAFile;
        } else {
            result = readOpened(static_cast<std::uint64_t>(info.st_size), maxBytes,
                                [fd](std::uint8_t* to, std::size_t want) {
                                    // A read interrupted by a signal before it got any data is
                                    // repeated, not reported as an error.
                                    ssize_t n;
                                    do
                                        n = ::read(fd, to, want);
                                    while (n < 0 && errno == EINTR);
                                    return static_cast<long long>(n);
                                });
        }
    }
    ::close(fd);
    return result;
}

#endif

} // namespace tk
