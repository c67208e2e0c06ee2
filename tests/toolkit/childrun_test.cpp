/*
 * Checks that tk::runInChild hands back the bytes made by work run in a child process, and gives
 * nothing when that work crashes, throws, makes too much or outlasts its deadline. After each run
 * the tests also ask the kernel whether a child is left.
 */
#include "toolkit/media/childrun.h"

#include "hangingwavs.h"
#include "toolkit/media/sounddecoder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// True when this process has no child left, running or waiting to be reaped.
bool noChildLeft()
{
    errno = 0;
    // waitpid gives 0 while a child still runs and its id once it has ended; only a failure with
    // ECHILD means there is none.
    return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

TEST(ChildRun, givesBackWhatTheWorkMadeAndNothingOfWhatWentWrong)
{
    const Bytes few{1, 2, 3};
    const Bytes large(3u << 20, 0x5a); // more than a pipe holds at once
    // An empty result is still a result, unlike nullopt, and the limit is inclusive: exactly
    // maxBytes passes, one byte more does not.
    const struct {
        const char* name;
        tk::ChildWork work;
        std::size_t maxBytes;
        std::optional<Bytes> expected;
    } cases[] = {
        {"a few bytes", [&few] { return few; }, 16, few},
        {"nothing at all", [] { return Bytes{}; }, 16, Bytes{}},
        {"megabytes", [&large] { return large; }, large.size(), large},
        {"more than may be taken", [&large] { return large; }, large.size() - 1, std::nullopt},
        {"a crash", []() -> Bytes { std::abort(); }, 16, std::nullopt},
        {"an exception", []() -> Bytes { throw std::runtime_error("no"); }, 16, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tk::runInChild(c.work, 10s, c.maxBytes), c.expected) << c.name;
        EXPECT_TRUE(noChildLeft()) << c.name;
    }
}

TEST(ChildRun, endsLibsndfileLoopingForGoodAtTheDeadline)
{
    // Straight to the library, past the check that would refuse the file.
    const auto& hanging = tk::test::hangingWavs[0];
    const auto started = Clock::now();
    const auto got = tk::runInChild(
        [&hanging] {
            tk::decodeWithLibrary(hanging.span());
            return Bytes{1};
        },
        300ms, 16);
    const auto took = Clock::now() - started;
    EXPECT_FALSE(got);
    EXPECT_LT(took, 3s) << "the deadline was 300 ms";
    EXPECT_TRUE(noChildLeft()) << "the looping child is still there";
}

TEST(ChildRun, aChildThatClosesItsOutputButStaysIsKilled)
{
    const auto got = tk::runInChild(
        []() -> Bytes {
            // The test does not know the number of the pipe to the parent, so it closes everything
            // above the standard streams; the end of output must not be taken for the child's
            // exit.
            for (int fd = 3; fd < 1024; ++fd)
                ::close(fd);
            for (;;)
                ::pause();
        },
        300ms, 16);
    EXPECT_FALSE(got);
    EXPECT_TRUE(noChildLeft());
}

} // namespace
