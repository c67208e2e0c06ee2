/*
 * Runs tk::decodeSoundFile and tk::decodeSoundBytes on sounds made on the spot and checks either
 * the sound they give or the DecodeError. Good codings are written with libsndfile as a known tone
 * and judged by measured level and pitch, since lossy codings do not return the exact samples. Bad
 * files, mostly damaged copies of a small WAV, must be refused with a fitting reason. Files that
 * make libsndfile loop are decoded on a separate thread with a time limit, so that a hang becomes
 * a failed test.
 */
#include "toolkit/media/sounddecoder.h"

#include "hangingwavs.h"
#include "scratchfolder.h"
#include "testwav.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <thread>

namespace {

namespace fs = std::filesystem;
using tk::DecodeError;

constexpr double toneHz = 440.0;
constexpr double toneLevel = 0.5;

// Writes a 440 Hz tone of 0.25 s at half of full scale in the given coding, each channel
// alike, as an audio editor or recorder would save it.
bool writeTone(const std::string& path, int format, int rate, int channels)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    // A quarter of a second: 11025 frames at 44100 Hz, 2000 at 8000 Hz.
    const int frames = rate / 4;
    std::vector<float> samples;
    for (int i = 0; i < frames; ++i)
        samples.insert(samples.end(), static_cast<std::size_t>(channels),
                       static_cast<float>(toneLevel * std::sin(2 * M_PI * toneHz * i / rate)));
    // Counts frames, not single samples: a frame of six channels is six floats, which the loop
    // above put side by side.
    sf_writef_float(file, samples.data(), frames);
    // Closing completes the file on disk, so it comes before the decoder opens it.
    sf_close(file);
    return true;
}

// Defaults to 44100 Hz mono, so a row in the table gives a rate or channel count only where it
// differs.
struct Format {
    const char* name;
    int format;
    int rate = 44100;
    int channels = 1;
};

TEST(SoundDecoder, readsEveryCodingADesktopPlaysAsTheToneItHolds)
{
    const Format formats[] = {
        {"PCM 8-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
        {"PCM 16-bit stereo 22.05 kHz", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 2},
        {"PCM 16-bit big-endian (RIFX)", SF_FORMAT_WAV | SF_FORMAT_PCM_16 | SF_ENDIAN_BIG},
        {"PCM 24-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_24},
        {"PCM 32-bit", SF_FORMAT_WAV | SF_FORMAT_PCM_32},
        {"PCM 24-bit extensible 48 kHz", SF_FORMAT_WAVEX | SF_FORMAT_PCM_24, 48000},
        {"PCM 32-bit extensible", SF_FORMAT_WAVEX | SF_FORMAT_PCM_32},
        {"float 32-bit", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"float 64-bit", SF_FORMAT_WAV | SF_FORMAT_DOUBLE},
        {"float extensible", SF_FORMAT_WAVEX | SF_FORMAT_FLOAT},
        {"mu-law", SF_FORMAT_WAV | SF_FORMAT_ULAW, 8000},
        {"A-law", SF_FORMAT_WAV | SF_FORMAT_ALAW, 8000},
        {"IMA ADPCM", SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM, 22050},
        {"Microsoft ADPCM", SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM, 22050},
        {"six channels", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 48000, 6},
        {"AIFF", SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
        {"FLAC", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
        {"Ogg Vorbis", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
    };
    const tk::test::ScratchFolder scratch;
    for (const Format& f : formats) {
        // Each coding overwrites the same file, whose name has no extension, so the decoder has
        // only the contents to go by.
        const std::string path = scratch / "tone";
        // Without a handle, sf_strerror gives the error of the open that has just failed.
        ASSERT_TRUE(writeTone(path, f.format, f.rate, f.channels)) << f.name << ": " << sf_strerror(nullptr);
        const tk::Decoded decoded = tk::decodeSoundFile(path);
        ASSERT_EQ(decoded.error, DecodeError::None) << f.name << ": " << tk::describe(decoded.error);
        const tk::DecodedSound& sound = *decoded.sound;
        EXPECT_EQ(sound.sampleRate, f.rate) << f.name;
        EXPECT_EQ(sound.channels, f.channels) << f.name;
        // ADPCM fills its last block: a few frames more.
        EXPECT_NEAR(static_cast<double>(sound.frames()), f.rate / 4.0, 1100) << f.name;
        // The tone itself: its level and its pitch, from the first channel.
        double energy = 0;
        int crossings = 0;
        // Samples of a frame lie side by side, so stepping by the channel count stays on the first
        // channel; dividing by 32768 brings the levels to the range -1 to 1, in which toneLevel is
        // stated.
        const auto at = [&](std::size_t frame) { return sound.samples[frame * sound.channels] / 32768.0; };
        // Leaves out the frames a coding adds as padding, which could change the measured level.
        const std::size_t frames = std::min<std::size_t>(sound.frames(), f.rate / 4);
        // Starts at 1 because each frame is compared with the one before; frame 0 is the sine of 0
        // and would add no energy.
        for (std::size_t i = 1; i < frames; ++i) {
            energy += at(i) * at(i);
            crossings += (at(i - 1) < 0) != (at(i) < 0);
        }
        // The root mean square of a sine is its peak over the square root of 2, here about 0.354.
        EXPECT_NEAR(std::sqrt(energy / frames), toneLevel / std::sqrt(2.0), 0.05) << f.name;
        // A cycle crosses zero twice: in 0.25 s, 440 Hz gives 110 cycles and about 220 crossings,
        // and 220 / 2 / 0.25 is 440. The 12 Hz allowed is 6 crossings.
        EXPECT_NEAR(crossings / 2.0 / (frames / double(f.rate)), toneHz, 12) << f.name;
    }
}

TEST(SoundDecoder, refusesWhatIsNoSoundWithItsReasonAndNeverWaitsOnAPipe)
{
    const tk::test::ScratchFolder scratch;
    auto intact = tk::test::makeWav();
    scratch.write("intact.wav", intact);
    auto truncated = intact;
    truncated.resize(truncated.size() / 2);
    scratch.write("truncated.wav", truncated);
    scratch.write("empty.wav", std::string());
    scratch.write("text.wav", std::string("hello"));
    auto noSamples = tk::test::makeWav({.frames = 0});
    scratch.write("nosamples.wav", noSamples);
    auto rateZero = intact;
    tk::test::putLe32(rateZero, tk::test::wavRate, 0);
    scratch.write("rate0.wav", rateZero);
    auto hugeRate = intact;
    // More than the int samplerate of SF_INFO can hold.
    tk::test::putLe32(hugeRate, tk::test::wavRate, 0xFFFFFFFFu);
    scratch.write("hugerate.wav", hugeRate);
    // Larger than any sound effect: a sparse file, refused from its size.
    scratch.write("huge.wav", intact);
    fs::resize_file((scratch / "huge.wav"), tk::maxSoundFileBytes + 1);
    fs::create_directory((scratch / "folder.wav"));
    // Nothing ever writes to this pipe, so a plain blocking open for reading would wait for ever.
    ASSERT_EQ(::mkfifo((scratch / "pipe.wav").c_str(), 0600), 0);

    const struct {
        const char* name;
        bool (*expected)(DecodeError);
    } cases[] = {
        {"intact.wav", [](DecodeError e) { return e == DecodeError::None; }},
        {"missing.wav", [](DecodeError e) { return e == DecodeError::Missing; }},
        {"folder.wav", [](DecodeError e) { return e == DecodeError::NotAFile; }},
        {"pipe.wav", [](DecodeError e) { return e == DecodeError::NotAFile; }},
        {"huge.wav", [](DecodeError e) { return e == DecodeError::TooLarge; }},
        {"truncated.wav", [](DecodeError e) { return e == DecodeError::Truncated; }},
        {"empty.wav", [](DecodeError e) { return e == DecodeError::Unreadable; }},
        {"text.wav", [](DecodeError e) { return e == DecodeError::Unreadable; }},
        {"nosamples.wav", [](DecodeError e) { return e == DecodeError::Empty || e == DecodeError::Unreadable; }},
        // libsndfile may refuse an impossible rate itself; either way it never plays.
        {"rate0.wav", [](DecodeError e) { return e == DecodeError::BadFormat || e == DecodeError::Unreadable; }},
        {"hugerate.wav", [](DecodeError e) { return e == DecodeError::BadFormat || e == DecodeError::Unreadable; }},
    };
    for (const auto& c : cases) {
        const tk::Decoded decoded = tk::decodeSoundFile((scratch / c.name));
        EXPECT_TRUE(c.expected(decoded.error)) << c.name << ": " << tk::describe(decoded.error);
        // A sound comes with None and with no other error.
        EXPECT_EQ(decoded.sound != nullptr, decoded.error == DecodeError::None) << c.name;
    }
}

TEST(SoundDecoder, readsFromMemoryAsFromAFile)
{
    const auto bytes = tk::test::makeWav({.channels = 2, .rate = 11025, .frames = 300});
    const tk::Decoded decoded = tk::decodeSoundBytes(bytes);
    ASSERT_EQ(decoded.error, DecodeError::None);
    EXPECT_EQ(decoded.sound->channels, 2);
    EXPECT_EQ(decoded.sound->sampleRate, 11025);
    EXPECT_EQ(decoded.sound->frames(), 300u);
    EXPECT_EQ(tk::decodeSoundBytes({}).error, DecodeError::Unreadable);
}

// What `decode` returned, run on a thread of its own; nothing when it had not returned
// within a second, the thread then left to spin until the tests end.
std::optional<tk::Decoded> withinASecond(std::function<tk::Decoded()> decode)
{
    // Shared, as after a timeout the detached thread still runs the task when this function has
    // returned.
    auto task = std::make_shared<std::packaged_task<tk::Decoded()>>(std::move(decode));
    // A future from a packaged_task does not wait in its destructor, as one from std::async would,
    // so giving up really returns.
    std::future<tk::Decoded> result = task->get_future();
    std::thread([task] { (*task)(); }).detach();
    if (result.wait_for(std::chrono::seconds(1)) != std::future_status::ready)
        return std::nullopt;
    return result.get();
}

TEST(SoundDecoder, returnsAtOnceFromFilesLibsndfileLoopsOn)
{
    const tk::test::ScratchFolder scratch;
    for (const auto& hanging : tk::test::hangingWavs) {
        const std::string path = scratch / "kongas.wav";
        scratch.write("kongas.wav", std::string(hanging.bytes));
        // The path is copied, since the thread may outlive this pass of the loop.
        const auto fromFile = withinASecond([path] { return tk::decodeSoundFile(path); });
        ASSERT_TRUE(fromFile) << hanging.name << ": still decoding the file after a second";
        EXPECT_EQ(fromFile->error, DecodeError::Unreadable) << hanging.name << ": " << tk::describe(fromFile->error);
        const auto fromMemory = withinASecond([&hanging] { return tk::decodeSoundBytes(hanging.span()); });
        ASSERT_TRUE(fromMemory) << hanging.name << ": still decoding the bytes after a second";
        EXPECT_EQ(fromMemory->error, DecodeError::Unreadable) << hanging.name;
    }
}

} // namespace
