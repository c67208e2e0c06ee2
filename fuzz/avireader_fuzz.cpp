// libFuzzer target: any bytes either decode to a well-formed clip or raise tk::avi::Error.
// Any other exception, a sanitizer report or a broken invariant is a finding.
#include "toolkit/avi/avilimits.h"
#include "toolkit/avi/avireader.h"

#include <cstddef>
#include <cstdint>

namespace {

void require(bool holds)
{
    if (!holds)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const tk::avi::Clip clip = tk::avi::read({data, size});
        namespace limits = tk::avi::limits;
        require(clip.width > 0 && clip.height > 0 && !clip.frames.empty() && clip.frames.size() <= limits::maxFrames);
        require(clip.frameMicros >= limits::minFrameMicros && clip.frameMicros <= limits::maxFrameMicros);
        const std::size_t pixels = static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height);
        require(clip.frames.size() * pixels <= limits::maxTotalPixels);
        for (const auto& frame : clip.frames) {
            require(frame.size() == pixels);
            for (std::uint32_t pixel : frame)
                require(pixel >> 24 == 0xFF);
        }
    } catch (const tk::avi::Error&) {
    }
    return 0;
}
