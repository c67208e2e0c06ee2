/*
 * Renders a short note into a buffer of signed 16-bit samples: a sine and its octave, summed and
 * shaped by a linear attack, an exponential decay and a closing fade.
 */
#include "toolkit/rules/soundtone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tk {

std::vector<std::int16_t> synthesiseTone(const ToneShape& shape)
{
    // The cast drops any part sample; the default shape gives 0.3 * 44100 = 13230.
    const auto count = static_cast<std::size_t>(shape.lengthSeconds * shape.sampleRate);
    const double fadeOutSeconds = 0.02;
    // Both partials together reach 1 + overtone at most; scale so the sum peaks at `peak`.
    const double scale = shape.peak / (1.0 + shape.overtone) * 32767.0;
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / shape.sampleRate;
        const double attack = std::min(1.0, t / shape.attackSeconds);
        // Stays at 1 until the last 20 ms, then falls in a straight line: 0.5 at t = 0.29 of 0.3
        // s. The exponential alone would still be near 0.036 at the end and stop with a click.
        const double tail = std::clamp((shape.lengthSeconds - t) / fadeOutSeconds, 0.0, 1.0);
        const double envelope = attack * tail * std::exp(-t / shape.decaySeconds);
        const double phase = 2.0 * std::numbers::pi * shape.frequency * t;
        const double wave = std::sin(phase) + shape.overtone * std::sin(2.0 * phase);
        samples[i] = static_cast<std::int16_t>(std::lround(scale * envelope * wave));
    }
    return samples;
}

} // namespace tk
