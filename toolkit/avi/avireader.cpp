/*
 * Turns the bytes of an AVI file into a Clip of decoded pictures, or throws Error with the reason.
 * The data passes through a fixed line of steps: find the top-level chunks, read the video format,
 * locate the frame chunks, check their total size, then decode them. The order matters, since each
 * step works on what the earlier ones found.
 */
#include "toolkit/avi/avireader.h"

#include "toolkit/avi/avilimits.h"
#include "toolkit/avi/bytesource.h"
#include "toolkit/avi/chunkwalker.h"
#include "toolkit/avi/framedecoder.h"
#include "toolkit/avi/framelocator.h"
#include "toolkit/avi/videoformat.h"
#include "toolkit/files/regularfile.h"

#include <optional>

namespace tk::avi {
namespace {

using namespace detail;

constexpr std::uint64_t riffHeaderBytes = 12;

struct TopLevel {
    std::optional<Chunk> hdrl;
    std::optional<Chunk> movi;
    std::optional<Chunk> idx1;
};

TopLevel findTopLevelChunks(const ByteSource& source)
{
    // The length test comes first so that the reads at 0, 4 and 8 stay inside the file and size()
    // - 8 below cannot wrap.
    if (source.size() < riffHeaderBytes || source.u32(0) != fourcc("RIFF"))
        throw Error("AVI: not a RIFF file");
    const std::uint64_t riffSize = source.u32(4);
    // The size field leaves out the 8 bytes of tag and size before it, so a file of 1000 bytes may
    // claim at most 992.
    if (riffSize > source.size() - 8)
        throw Error("AVI: the file is cut off: its RIFF chunk claims " + std::to_string(riffSize)
                    + " bytes, the file holds " + std::to_string(source.size() - 8));
    if (source.u32(8) != fourcc("AVI "))
        throw Error("AVI: a RIFF file of type " + quoted(source.u32(8)) + ", not an AVI clip");

    // Anything after the first RIFF chunk (OpenDML 'AVIX' extensions, trailing bytes) is not read.
    TopLevel found;
    ChunkWalker walker(source, riffHeaderBytes, 8 + riffSize, "'AVI '");
    while (const auto chunk = walker.next()) {
        // The first chunk of each kind wins; later duplicates are ignored.
        if (chunk->isList(fourcc("hdrl")) && !found.hdrl)
            found.hdrl = chunk;
        else if (chunk->isList(fourcc("movi")) && !found.movi)
            found.movi = chunk;
        else if (chunk->id == fourcc("idx1") && !found.idx1)
            found.idx1 = chunk;
    }
    // Only hdrl and movi are required; a missing idx1 goes on to locateFrames as an empty
    // optional.
    if (!found.hdrl)
        throw Error("AVI: the header list 'hdrl' is missing");
    if (!found.movi)
        throw Error("AVI: the frame list 'movi' is missing");
    return found;
}

} // namespace

Clip read(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > limits::maxFileBytes)
        throw Error("AVI: the clip is larger than " + std::to_string(limits::maxFileBytes >> 20) + " MiB");
    const ByteSource source(bytes);
    const TopLevel top = findTopLevelChunks(source);
    const VideoFormat format = readVideoFormat(source, *top.hdrl);
    const std::vector<Chunk> frameChunks = locateFrames(source, *top.movi, top.idx1, format.streamNumber);

    const std::uint64_t framePixels =
        static_cast<std::uint64_t>(format.width) * static_cast<std::uint64_t>(format.height);
    // Dividing the limit avoids a product that could overflow. At 640 by 480 a frame has 307,200
    // pixels, so 54 frames pass and 55 are refused. Width and height must not be zero here.
    if (frameChunks.size() > limits::maxTotalPixels / framePixels)
        throw Error("AVI: " + std::to_string(frameChunks.size()) + " frames of " + std::to_string(format.width) + " by "
                    + std::to_string(format.height) + " pixels are more than a clip may hold");

    Clip clip;
    clip.width = format.width;
    clip.height = format.height;
    clip.frameMicros = format.frameMicros;
    clip.frames.reserve(frameChunks.size());
    FrameDecoder decoder(format);
    // The size passed to decode is taken before the push, so it is the index of the frame being
    // decoded, counted from 0.
    for (const Chunk& chunk : frameChunks)
        clip.frames.push_back(decoder.decode(source.slice(chunk.dataAt, chunk.size), clip.frames.size()));
    return clip;
}

Clip readFile(const std::string& path)
{
    const FileBytes file = readRegularFile(path, limits::maxFileBytes);
    switch (file.problem) {
    case FileProblem::None:
        return read(file.bytes);
    case FileProblem::Missing:
        throw Error("AVI: cannot open '" + path + "': no such file");
    case FileProblem::NotAFile:
        throw Error("AVI: cannot open '" + path + "': not a regular file");
    case FileProblem::TooLarge:
        throw Error("AVI: '" + path + "' is larger than " + std::to_string(limits::maxFileBytes >> 20)
                    + " MiB, too large for a clip");
    case FileProblem::Unreadable:
        break;
    }
    // Unreadable lands here, as would a value the switch does not list, so the function cannot end
    // without a return or a throw.
    throw Error("AVI: cannot open '" + path + "': not readable");
}

} // namespace tk::avi
