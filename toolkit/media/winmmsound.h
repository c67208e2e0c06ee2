#pragma once
// The platform's own sound call on Windows, kept in a file of its own: <mmsystem.h> defines
// PlaySound as a macro, which would rename the toolkit's function wherever it is seen.

namespace tk {

// Starts playing the WAV file at the full path without waiting, cutting off the sound still
// playing; a missing or unplayable file sounds the system's default sound instead.
void playWaveFile(const wchar_t* path) noexcept;

// The system's default sound, without waiting.
void playDefaultSound() noexcept;

} // namespace tk
