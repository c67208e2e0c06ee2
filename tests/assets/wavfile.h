// Reads a RIFF/WAVE file's format and 16-bit samples, so the asset tests can check what
// each sound effect really holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct WavFile {
    int formatTag = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples; // only filled for 16-bit PCM
    std::vector<std::uint8_t> bytes;   // the whole file

    double seconds() const;
};

// Throws std::runtime_error with the reason when the file is missing or malformed.
WavFile readWavFile(const std::string& path);
