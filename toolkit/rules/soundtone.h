#pragma once
// The program's own stand-in for the desktop's default sound, where the desktop's sound
// theme or its event-sound library is missing: a short bell-like "ding", made in code.

#include <cstdint>
#include <vector>

namespace tk {

struct ToneShape {
    int sampleRate = 44100;       // samples a second, mono, signed 16 bits
    double frequency = 880.0;     // the fundamental (A5), in hertz
    double overtone = 0.3;        // level of the octave above, against the fundamental
    double peak = 0.5;            // highest level, as a fraction of full scale (-6 dBFS)
    double attackSeconds = 0.005; // rise from silence, so the start does not click
    double decaySeconds = 0.09;   // time constant of the exponential fade
    double lengthSeconds = 0.3;   // the whole tone; the last 20 ms fade to silence
};

std::vector<std::int16_t> synthesiseTone(const ToneShape& shape = {});

} // namespace tk
