// Reads a recording of the sound server's output and prints where each of the given tones
// sounds, and where anything at all sounds, so a test can tell which effect was played
// and when.
//   tonescan FILE NAME=HZ...
// FILE holds raw signed 16-bit little-endian mono samples at 48000 Hz; a recording that
// is still being written may end in the middle of a sample. Prints one line per stretch,
// ordered by its start: "NAME START_MS END_MS", where the name "sound" marks any audible
// stretch. The recording is cut into blocks of 10 ms; gaps of up to 30 ms are bridged.
// A tone counts only when it lasts 30 ms: a sound that starts or stops abruptly splashes
// into every pitch for the one block where it does.
#include "tests/sound/toneamplitude.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int rate = 48000;
constexpr int blockMs = 10;
constexpr std::size_t blockSamples = rate / 1000 * blockMs;
constexpr int bridgedBlocks = 3;
constexpr std::size_t shortestToneBlocks = 3;
// Anything counts as sound from this RMS level (about -40 dBFS).
constexpr double soundLevel = 0.01;

struct Tone {
    std::string name;
    double hz = 0;
};

struct Stretch {
    std::string name;
    std::size_t firstBlock = 0;
    std::size_t endBlock = 0;
};

double Rms(const std::vector<double>& block)
{
    double sum = 0;
    for (double x : block)
        sum += x * x;
    return std::sqrt(sum / static_cast<double>(block.size()));
}

// Turns per-block presence into stretches, bridging short gaps.
void CollectStretches(const std::string& name, const std::vector<bool>& present, std::size_t shortest,
                      std::vector<Stretch>& out)
{
    std::size_t i = 0;
    while (i < present.size()) {
        if (!present[i]) {
            ++i;
            continue;
        }
        Stretch stretch{name, i, i + 1};
        std::size_t gap = 0;
        for (std::size_t j = i + 1; j < present.size() && gap <= bridgedBlocks; ++j) {
            if (present[j]) {
                stretch.endBlock = j + 1;
                gap = 0;
            } else {
                ++gap;
            }
        }
        if (stretch.endBlock - stretch.firstBlock >= shortest)
            out.push_back(stretch);
        i = stretch.endBlock;
    }
}

bool ParseTone(const std::string& argument, Tone& tone)
{
    const auto equals = argument.find('=');
    if (equals == std::string::npos || equals == 0)
        return false;
    tone.name = argument.substr(0, equals);
    try {
        tone.hz = std::stod(argument.substr(equals + 1));
    } catch (...) {
        return false;
    }
    return tone.hz > 0 && tone.hz < rate / 2.0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: tonescan FILE [NAME=HZ...]\n");
        return 2;
    }
    std::vector<Tone> tones;
    for (int i = 2; i < argc; ++i) {
        Tone tone;
        if (!ParseTone(argv[i], tone)) {
            std::fprintf(stderr, "tonescan: '%s' is not NAME=HZ\n", argv[i]);
            return 2;
        }
        tones.push_back(tone);
    }
    std::ifstream file(argv[1], std::ios::binary);
    if (!file) {
        std::fprintf(stderr, "tonescan: cannot read %s\n", argv[1]);
        return 2;
    }

    std::vector<std::vector<bool>> tonePresent(tones.size());
    std::vector<bool> soundPresent;
    std::vector<char> bytes(blockSamples * 2);
    std::vector<double> block(blockSamples);
    while (file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        for (std::size_t i = 0; i < blockSamples; ++i) {
            const auto low = static_cast<std::uint8_t>(bytes[2 * i]);
            const auto high = static_cast<std::uint8_t>(bytes[2 * i + 1]);
            block[i] = static_cast<std::int16_t>(low | (high << 8)) / 32768.0;
        }
        soundPresent.push_back(Rms(block) >= soundLevel);
        for (std::size_t t = 0; t < tones.size(); ++t)
            tonePresent[t].push_back(trio_sound::ToneSounds(block, tones[t].hz, rate));
    }

    std::vector<Stretch> stretches;
    CollectStretches("sound", soundPresent, 1, stretches);
    for (std::size_t t = 0; t < tones.size(); ++t)
        CollectStretches(tones[t].name, tonePresent[t], shortestToneBlocks, stretches);
    std::stable_sort(stretches.begin(), stretches.end(),
                     [](const Stretch& a, const Stretch& b) { return a.firstBlock < b.firstBlock; });
    for (const Stretch& s : stretches)
        std::printf("%s %zu %zu\n", s.name.c_str(), s.firstBlock * blockMs, s.endBlock * blockMs);
    return 0;
}
