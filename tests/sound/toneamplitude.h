#pragma once
// Whether one pitch sounds in a short block of samples (Goertzel's algorithm): the tools
// that read the sound server's output tell the test tones apart by it.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace trio_sound {

// The amplitude (1 = full scale) of the component at `hz` in a block of samples in -1..1
// taken at `rate`. Exact for a pitch that fits a whole number of periods into the block.
inline double ToneAmplitude(std::span<const double> block, double hz, double rate)
{
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hz / rate);
    double s1 = 0;
    double s2 = 0;
    for (double x : block) {
        const double s0 = x + coefficient * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    return 2 * std::sqrt(std::max(power, 0.0)) / static_cast<double>(block.size());
}

// Whether the tone sounds in the block: at a tenth of the test tones' level at least, and
// carrying at least 30% of the block's power. The share keeps out the noise of a glitch,
// which spreads over every pitch, and still lets two tones that overlap both count.
inline bool ToneSounds(std::span<const double> block, double hz, double rate)
{
    double sumOfSquares = 0;
    for (double x : block)
        sumOfSquares += x * x;
    const double amplitude = ToneAmplitude(block, hz, rate);
    return amplitude >= 0.05 && amplitude * amplitude / 2 >= 0.3 * sumOfSquares / static_cast<double>(block.size());
}

} // namespace trio_sound
