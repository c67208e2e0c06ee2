// libFuzzer target for the sound decoder: any bytes, as a sound file beside a program might
// hold them. The decoder must refuse what it cannot play with a reason, never crash, hang
// or allocate beyond its limits, and whatever it accepts must be a sound a server plays.
#include "toolkit/media/sounddecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const tk::Decoded decoded = tk::decodeSoundBytes({data, size});
    if ((decoded.sound != nullptr) != (decoded.error == tk::DecodeError::None))
        std::abort();
    if (decoded.sound) {
        const tk::DecodedSound& sound = *decoded.sound;
        if (sound.channels < 1 || sound.channels > tk::maxChannels || sound.sampleRate < tk::minSampleRate
            || sound.sampleRate > tk::maxSampleRate || sound.samples.empty()
            || sound.samples.size() > tk::maxDecodedSamples || sound.samples.size() % sound.channels != 0)
            std::abort();
    }
    return 0;
}
