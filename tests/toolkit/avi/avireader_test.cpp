/*
 * Checks the AVI reader against clips built in memory: good ones must decode to exact pixels,
 * damaged or oversized ones must end in tk::avi::Error. A ClipRecipe goes through writeClip to
 * become bytes, which either go straight to tk::avi::read or are put by the AviReaderFile fixture
 * into a folder of its own for readFile. The file tests also cover paths that lead to no regular
 * clip, among them a folder, a named pipe and a link that changes its target during the reads.
 */
#include "toolkit/avi/avireader.h"

#include "clipwriter.h"
#include "hostileclips.h"
#include "sampleclips.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

namespace tk::avi::testclips {

// Names the case in test output instead of dumping its bytes.
void PrintTo(const SampleClip& sample, std::ostream* out)
{
    *out << sample.name;
}

} // namespace tk::avi::testclips

namespace {

using namespace tk::avi::testclips;
namespace fs = std::filesystem;

class AviReaderSample : public testing::TestWithParam<SampleClip> {};

TEST_P(AviReaderSample, decodesEveryFrameToItsPixels)
{
    const SampleClip& sample = GetParam();
    const tk::avi::Clip clip = tk::avi::read(writeClip(sample.recipe).bytes);
    EXPECT_EQ(clip.width, sample.width);
    EXPECT_EQ(clip.height, sample.height);
    EXPECT_EQ(clip.frameMicros, sample.frameMicros);
    // Stops the test on a mismatch, because the loop below indexes both lists by the clip's count.
    ASSERT_EQ(clip.frames.size(), sample.frames.size());
    for (std::size_t i = 0; i < clip.frames.size(); ++i)
        EXPECT_EQ(clip.frames[i], sample.frames[i]) << "frame " << i;
}

// GoogleTest takes only letters, digits and underscores in these names and wants them unique, so
// "a-b c" becomes "a_b_c", and two samples must not differ in punctuation alone.
std::string testName(const testing::TestParamInfo<SampleClip>& info)
{
    std::string name;
    // The cast is needed because isalnum is undefined for a negative char.
    for (char c : info.param.name)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, AviReaderSample, testing::ValuesIn(sampleClips()), testName);

// Times are in microseconds, and scale / rate is the length of a frame in seconds: 1 / 15 gives
// 66,666, cut off rather than rounded up.
struct FrameTimeCase {
    std::uint32_t mainMicros;
    std::uint32_t scale;
    std::uint32_t rate;
    std::int64_t expected;
};

TEST(AviReader, takesFrameTimeFromMainHeaderElseStreamRateHeldToSaneRange)
{
    const FrameTimeCase cases[] = {
        {50'000, 1, 10, 50'000},         // the main header wins over the stream's rate
        {0, 1, 15, 66'666},              // else scale / rate seconds
        {1, 1, 10, 10'000},              // held to at least 10 ms
        {0, 1, 1000, 10'000},            // a rate too fast, held alike
        {0xFFFFFFFF, 1, 10, 10'000'000}, // and at most 10 s
        {0, 100, 1, 10'000'000},         // a rate too slow, held alike
    };
    for (const FrameTimeCase& c : cases) {
        ClipRecipe recipe = paletteClip();
        recipe.microsPerFrame = c.mainMicros;
        recipe.scale = c.scale;
        recipe.rate = c.rate;
        EXPECT_EQ(tk::avi::read(writeClip(recipe).bytes).frameMicros, c.expected)
            << c.mainMicros << " us, " << c.scale << "/" << c.rate;
    }
}

TEST(AviReader, refusesEveryHostileClipWithAnError)
{
    for (const HostileClip& hostile : hostileClips()) {
        SCOPED_TRACE(hostile.name);
        // Only tk::avi::Error counts as a refusal; an exception of another type leaves the try
        // block and fails the test.
        try {
            tk::avi::read(hostile.bytes);
            ADD_FAILURE() << "accepted";
        } catch (const tk::avi::Error& error) {
            const std::string message = error.what();
            // A backward search from position 0 can match only at the very start, so this tests
            // for a prefix.
            EXPECT_EQ(message.rfind("AVI: ", 0), 0u) << message;
            EXPECT_NE(message.find(hostile.expectedMessage), std::string::npos) << message;
        }
    }
}

TEST(AviReader, refusesMoreFramesThanTheBudgetAllows)
{
    // Each frame is a lone end-of-bitmap code, yet the two stand for 2 x 4096 x 4096 = 33,554,432
    // pixels, so the size of the file says nothing about the memory needed.
    ClipRecipe tooManyPixels = rleClip();
    tooManyPixels.width = 4096;
    tooManyPixels.height = 4096;
    tooManyPixels.frames = {Rle8{}.endOfBitmap().bytes(), Rle8{}.endOfBitmap().bytes()};
    EXPECT_THROW(tk::avi::read(writeClip(tooManyPixels).bytes), tk::avi::Error);

    // One pixel a frame keeps the pixel total small, so here the count alone decides: 65,537
    // frames are refused, and 65,536 pass once one is taken off.
    ClipRecipe tooManyFrames = rleClip();
    tooManyFrames.width = 1;
    tooManyFrames.height = 1;
    tooManyFrames.index = Index::none;
    tooManyFrames.frames.assign(65'537, Bytes{});
    EXPECT_THROW(tk::avi::read(writeClip(tooManyFrames).bytes), tk::avi::Error);
    tooManyFrames.frames.pop_back();
    EXPECT_EQ(tk::avi::read(writeClip(tooManyFrames).bytes).frames.size(), 65'536u);
}

// The folder carries the process id, so that test processes running side by side do not touch each
// other's files.
class AviReaderFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("tk_avi_test_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path file(const std::string& name, const Bytes& bytes) const
    {
        const fs::path path = folder_ / name;
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    fs::path folder_;
};

TEST_F(AviReaderFile, readsTheSameClipFromAFileAsFromMemory)
{
    const Bytes bytes = writeClip(rleClip()).bytes;
    const tk::avi::Clip fromFile = tk::avi::readFile(file("cool.avi", bytes));
    const tk::avi::Clip fromMemory = tk::avi::read(bytes);
    EXPECT_EQ(fromFile.frames, fromMemory.frames);
    EXPECT_EQ(fromFile.width, 5);
}

TEST_F(AviReaderFile, namesTheMissingFileInItsError)
{
    const std::string path = (folder_ / "missing.avi").string();
    try {
        tk::avi::readFile(path);
        FAIL() << "a missing file was read";
    } catch (const tk::avi::Error& error) {
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
}

TEST_F(AviReaderFile, refusesAHugeSparseFileFromItsSizeAlone)
{
    const fs::path path = file("huge.avi", writeClip(paletteClip()).bytes);
    // Growing the file writes no data, and the ull suffix keeps 2 << 30, or 2,147,483,648, from
    // overflowing an int.
    fs::resize_file(path, 2ull << 30);
    try {
        tk::avi::readFile(path.string());
        FAIL() << "a 2 GiB file was read";
    } catch (const tk::avi::Error& error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
}

TEST_F(AviReaderFile, refusesEmptyFilesFoldersAndPipes)
{
    // Nothing opens this pipe for writing, so a plain blocking open for reading would hang the
    // test.
    ASSERT_EQ(::mkfifo((folder_ / "pipe.avi").c_str(), 0600), 0);
    EXPECT_THROW(tk::avi::readFile(file("empty.avi", {}).string()), tk::avi::Error);
    EXPECT_THROW(tk::avi::readFile(folder_.string()), tk::avi::Error);
    EXPECT_THROW(tk::avi::readFile((folder_ / "pipe.avi").string()), tk::avi::Error);
}

TEST_F(AviReaderFile, neverWaitsOnAPipeSwappedInForTheClip)
{
    // cool.avi turns, over and over, from a link to a clip into a link to a named pipe no
    // one writes to and back: a reader that looks at the file and then opens it again by
    // its name meets the pipe at the open often enough, and waits there for good.
    file("clip", writeClip(rleClip()).bytes);
    ASSERT_EQ(::mkfifo((folder_ / "pipe").c_str(), 0600), 0);
    const fs::path clip = folder_ / "cool.avi";
    fs::create_symlink("clip", clip);
    std::atomic<bool> stop = false;
    std::atomic<int> turns = 0;
    std::thread swapper([&] {
        for (; !stop; ++turns) {
            const fs::path next = folder_ / "next";
            fs::create_symlink(turns % 2 ? "clip" : "pipe", next);
            // The rename replaces the link in one step. Removing and remaking it would leave
            // moments without a cool.avi, and those failures would be counted as refusals.
            fs::rename(next, clip);
        }
    });
    struct Count {
        int read = 0;
        int refused = 0;
    };
    // Until the link has turned a few thousand times and the reader has met both.
    auto reader = std::async(std::launch::async, [&] {
        Count count;
        for (int i = 0; i < 1'000'000 && (turns < 3000 || count.read == 0 || count.refused == 0); ++i) {
            try {
                // The clip is 5 pixels wide, so a read adds one only if it gave the right clip.
                count.read += tk::avi::readFile(clip.string()).width == 5;
            } catch (const tk::avi::Error&) {
                ++count.refused;
            }
        }
        return count;
    });
    const bool done = reader.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    // The swapper is stopped and joined before any way out of the test, since destroying a
    // joinable std::thread ends the process.
    stop = true;
    swapper.join();
    if (!done) {
        ADD_FAILURE() << "the reader waits on the pipe";
        // Left blocked: nothing ever writes to the pipe, so the process ends here.
        std::fflush(stdout);
        // A future from std::async waits for its thread when destroyed, so a return would hang.
        // _Exit runs no destructors and need not flush output, hence the flush before it.
        std::_Exit(1);
    }
    const Count count = reader.get();
    EXPECT_GT(count.read, 0) << "the clip was never read between the swaps";
    EXPECT_GT(count.refused, 0) << "the pipe was never met";
}

} // namespace
