/*
 * Collects the chunks of one video stream from the 'movi' list, in file order, and checks them
 * against the index if the clip has one. The walk through 'movi' decides which frames exist; the
 * index adds none and only has to agree. Any difference in count, position, size or id throws
 * Error.
 */
#include "toolkit/avi/framelocator.h"

#include "toolkit/avi/avilimits.h"
#include "toolkit/avi/avireader.h"

#include <string>

namespace tk::avi::detail {
namespace {

constexpr std::uint64_t indexEntryBytes = 16;

// Stream 7 with kind "db" gives "07db". The two digits hold stream numbers from 0 to 99 only.
FourCC streamChunkId(int streamNumber, const char (&kind)[3])
{
    const char text[5] = {static_cast<char>('0' + streamNumber / 10), static_cast<char>('0' + streamNumber % 10),
                          kind[0], kind[1], '\0'};
    return fourcc(text);
}

// The stream's two accepted chunk ids, built once; both count as frames, whichever encoding the
// clip uses.
class FrameIds {
public:
    explicit FrameIds(int streamNumber)
        : uncompressed_(streamChunkId(streamNumber, "db"))
        , compressed_(streamChunkId(streamNumber, "dc"))
    {
    }
    bool contains(FourCC id) const { return id == uncompressed_ || id == compressed_; }

private:
    FourCC uncompressed_;
    FourCC compressed_;
};

void collectFrames(const ByteSource& source, const Chunk& list, const FrameIds& ids, bool descendIntoRecords,
                   std::vector<Chunk>& frames)
{
    ChunkWalker walker(source, list);
    while (const auto chunk = walker.next()) {
        if (ids.contains(chunk->id)) {
            // Tested before the push, so the list never grows past the limit.
            if (frames.size() == limits::maxFrames)
                throw Error("AVI: the clip has more than " + std::to_string(limits::maxFrames) + " frames");
            frames.push_back(*chunk);
        } else if (descendIntoRecords && chunk->isList(fourcc("rec ")))
            collectFrames(source, *chunk, ids, false, frames);
    }
}

void crossCheck(const ByteSource& source, const Chunk& idx1, const Chunk& movi, const FrameIds& ids,
                const std::vector<Chunk>& frames)
{
    // Whole entries keep the field reads below inside the index.
    if (idx1.size % indexEntryBytes != 0)
        throw Error("AVI: the index 'idx1' is not a whole number of entries");
    std::uint64_t base = 0;
    std::size_t listed = 0;
    for (std::uint64_t at = idx1.dataAt; at < idx1.end(); at += indexEntryBytes) {
        const FourCC id = source.u32(at);
        if (!ids.contains(id))
            continue;
        // Also guards frames[0] and frames[listed] below.
        if (listed == frames.size())
            throw Error("AVI: the index 'idx1' lists more frames than 'movi' holds");
        const std::uint64_t offset = source.u32(at + 8);
        const std::uint64_t size = source.u32(at + 12);
        // Index offsets may count from the list type of 'movi' or from the start of the file. The
        // first listed frame settles which: if 'movi' has its data at 500 and the first frame
        // header is at 504, an offset of 4 sets base to 500 and an offset of 504 leaves it 0.
        // Later entries must keep to the same base.
        if (listed == 0) {
            if (movi.dataAt + offset == frames[0].headerAt)
                base = movi.dataAt;
            else if (offset != frames[0].headerAt)
                throw Error("AVI: the index 'idx1' does not point at the first frame");
        }
        const Chunk& frame = frames[listed];
        if (base + offset != frame.headerAt || size != frame.size || id != frame.id)
            throw Error("AVI: the index 'idx1' does not match frame " + std::to_string(listed) + " in 'movi'");
        ++listed;
    }
    // Catches an index that stops early; one with too many entries has already thrown in the loop.
    if (listed != frames.size())
        throw Error("AVI: the index 'idx1' lists " + std::to_string(listed) + " frames, 'movi' holds "
                    + std::to_string(frames.size()));
}

} // namespace

std::vector<Chunk> locateFrames(const ByteSource& source, const Chunk& movi, const std::optional<Chunk>& idx1,
                                int streamNumber)
{
    const FrameIds ids(streamNumber);
    std::vector<Chunk> frames;
    // Records grouped in 'rec ' lists directly under 'movi' are searched too.
    collectFrames(source, movi, ids, true, frames);
    if (frames.empty())
        throw Error("AVI: 'movi' holds no video frames");
    if (idx1)
        crossCheck(source, *idx1, movi, ids, frames);
    return frames;
}

} // namespace tk::avi::detail
