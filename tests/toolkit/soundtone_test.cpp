// Our own stand-in for the desktop's bell must be heard, and must not click.
#include "toolkit/rules/soundtone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

TEST(SoundTone, isAShortAudibleToneThatStartsAndEndsInSilence)
{
    const tk::ToneShape shape;
    const std::vector<std::int16_t> tone = tk::synthesiseTone(shape);
    ASSERT_EQ(tone.size(), static_cast<std::size_t>(shape.lengthSeconds * shape.sampleRate));

    const auto loudest = [](auto from, auto to) {
        int peak = 0;
        for (auto it = from; it != to; ++it)
            peak = std::max(peak, std::abs(static_cast<int>(*it)));
        return peak;
    };
    const int peak = loudest(tone.begin(), tone.end());
    EXPECT_NEAR(peak, shape.peak * 32767, 0.1 * 32767) << "about -6 dBFS at its loudest";
    // Its first 100 ms carry real energy: an RMS level above -30 dBFS.
    const std::size_t first = static_cast<std::size_t>(0.1 * shape.sampleRate);
    double energy = 0;
    for (std::size_t i = 0; i < first; ++i)
        energy += double(tone[i]) * tone[i];
    EXPECT_GT(std::sqrt(energy / first), 32767 * std::pow(10.0, -30.0 / 20));

    EXPECT_LT(std::abs(tone.front()), 200) << "a sudden start clicks";
    EXPECT_LT(loudest(tone.end() - 20, tone.end()), 200) << "a sudden end clicks";
    // The frequency: zero crossings in the loud part, two per cycle of the fundamental.
    int crossings = 0;
    for (std::size_t i = 1; i < first; ++i)
        crossings += (tone[i - 1] < 0) != (tone[i] < 0);
    EXPECT_NEAR(crossings, 2 * shape.frequency * 0.1, 0.1 * 2 * shape.frequency * 0.1);
}

} // namespace
