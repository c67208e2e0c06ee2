#include "toolkit/media/childrun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace tk {
namespace {

using Clock = std::chrono::steady_clock;

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The child's whole life: only the forking thread was copied, so it does its work, hands
// the bytes over and leaves by _exit, running none of the parent's exit handlers.
[[noreturn]] void serve(const ChildWork& work, int out, pid_t parent)
{
    // Killed with the thread that forked it, should that end first; checked once after,
    // since it may have ended before the request was made.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent)
        ::_exit(1);
    int status = 1;
    try {
        status = writeAll(out, work()) ? 0 : 1;
    } catch (...) {
    }
    ::_exit(status);
}

// Reaps the child, killing it first if it has not ended by `end` (it closed its end of the
// pipe without leaving, say); true when it left by itself with status 0.
bool reap(pid_t child, Clock::time_point end)
{
    int status = 0;
    for (;;) {
        const pid_t got = ::waitpid(child, &status, WNOHANG);
        if (got == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (got < 0 && errno != EINTR)
            return false;
        if (Clock::now() >= end)
            break;
        ::usleep(1000);
    }
    ::kill(child, SIGKILL);
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    return false;
}

} // namespace

std::optional<std::vector<std::uint8_t>> runInChild(const ChildWork& work, std::chrono::milliseconds deadline,
                                                    std::size_t maxBytes)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        ::close(fds[0]);
        serve(work, fds[1], parent);
    }
    ::close(fds[1]);

    const Clock::time_point end = Clock::now() + deadline;
    std::vector<std::uint8_t> bytes;
    bool complete = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd ready{fds[0], POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            break;
        std::uint8_t block[65536];
        const ssize_t n = ::read(fds[0], block, sizeof block);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        if (n == 0) {
            complete = true;
            break;
        }
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            break;
        bytes.insert(bytes.end(), block, block + n);
    }
    ::close(fds[0]);
    // Whatever stopped the reading, the child is gone before this returns: no process of
    // ours goes on using a core for a result nobody waits for.
    const bool exited = reap(child, complete ? end : Clock::now());
    if (!complete || !exited)
        return std::nullopt;
    return bytes;
}

} // namespace tk
