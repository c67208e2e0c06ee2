/*
 * Turns a ClipRecipe into the bytes of an AVI file and notes where the fields that tests patch
 * have landed. writeClip drives the work through one RiffBuilder, whose growing byte vector is the
 * shared state: header list first, then the movi list, then an optional index made from the
 * entries that the movi step returns. List sizes are written as zero and filled in on closing, so
 * each opened list must be closed, inner ones before outer ones. packRows and Rle8 stand apart and
 * prepare frame payloads for recipes.
 */
#include "clipwriter.h"

#include <cstring>
#include <stdexcept>

namespace tk::avi::testclips {
namespace {

// Non-zero, so that a reader which takes row padding for pixels produces visibly wrong values
// instead of plausible zeros.
constexpr std::uint8_t rowFiller = 0xEE;

void appendU16(Bytes& bytes, std::uint16_t value)
{
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Low byte first, as RIFF requires: 0x12345678 is appended as 78 56 34 12.
void appendU32(Bytes& bytes, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<std::uint8_t>(value >> shift));
}

void appendCode(Bytes& bytes, const std::string& code)
{
    // A code of another length would shift everything after it and spoil the recorded offsets.
    if (code.size() != 4)
        throw std::invalid_argument("a chunk code has four characters: " + code);
    bytes.insert(bytes.end(), code.begin(), code.end());
}

// Appends chunks and lists, filling in list sizes when each list is closed.
class RiffBuilder {
public:
    // Returns the offset of the list's size field.
    std::size_t openList(const std::string& id, const std::string& type)
    {
        appendCode(bytes, id);
        const std::size_t sizeAt = bytes.size();
        // The final size is unknown until the contents are written; closeList overwrites this
        // zero.
        appendU32(bytes, 0);
        appendCode(bytes, type);
        return sizeAt;
    }
    // The size counts what follows the size field, including the four-byte type. A list with
    // nothing but its type ends at sizeAt + 8 and gets 8 - 4 = 4.
    void closeList(std::size_t sizeAt) { putU32(bytes, sizeAt, static_cast<std::uint32_t>(bytes.size() - sizeAt - 4)); }

    // Returns the offset of the chunk's header.
    std::size_t chunk(const std::string& id, std::span<const std::uint8_t> payload)
    {
        const std::size_t headerAt = bytes.size();
        appendCode(bytes, id);
        // The stored size leaves out the pad byte. A three-byte payload stores 3 but takes 8 + 3 +
        // 1 = 12 bytes, so the next header starts on an even offset.
        appendU32(bytes, static_cast<std::uint32_t>(payload.size()));
        bytes.insert(bytes.end(), payload.begin(), payload.end());
        if (payload.size() % 2 != 0)
            bytes.push_back(0);
        return headerAt;
    }

    Bytes bytes;
};

// Two decimal digits and a two-letter kind, as in "01dc" for stream 1. Numbers above 99 would
// yield a first character that is no digit.
std::string streamCode(std::size_t number, const char* kind)
{
    return std::string{static_cast<char>('0' + number / 10), static_cast<char>('0' + number % 10)} + kind;
}

Bytes mainHeader(const ClipRecipe& recipe)
{
    Bytes header;
    appendU32(header, recipe.microsPerFrame);
    appendU32(header, 0);                                      // max bytes per second
    appendU32(header, 0);                                      // padding granularity
    appendU32(header, recipe.index == Index::none ? 0 : 0x10); // AVIF_HASINDEX
    appendU32(header, static_cast<std::uint32_t>(recipe.frames.size()));
    appendU32(header, 0); // initial frames
    // The video stream always comes last, hence one more than the streams before it.
    appendU32(header, static_cast<std::uint32_t>(recipe.streamsBefore.size() + 1));
    appendU32(header, 0); // suggested buffer size
    appendU32(header, static_cast<std::uint32_t>(recipe.width));
    // Only the magnitude goes here; the sign that marks top-down rows is kept in the bitmap
    // header.
    appendU32(header, static_cast<std::uint32_t>(recipe.height < 0 ? -recipe.height : recipe.height));
    // Ten fields fill 40 bytes; the other 16 are reserved and stay zero.
    header.resize(56, 0);
    return header;
}

// Scale, rate and length come from the recipe for every stream type, so streams before the video
// claim the same timing and frame count as the video.
Bytes streamHeader(const std::string& type, const ClipRecipe& recipe)
{
    Bytes header;
    appendCode(header, type);
    header.resize(20, 0); // handler, flags, priority, language, initial frames
    appendU32(header, recipe.scale);
    appendU32(header, recipe.rate);
    appendU32(header, 0); // start
    appendU32(header, static_cast<std::uint32_t>(recipe.frames.size()));
    header.resize(56, 0);
    return header;
}

Bytes bitmapInfo(const ClipRecipe& recipe)
{
    Bytes info;
    appendU32(info, 40);
    appendU32(info, static_cast<std::uint32_t>(recipe.width));
    // The cast keeps the two's complement bits, so a height of -2 is stored as 0xFFFFFFFE.
    appendU32(info, static_cast<std::uint32_t>(recipe.height));
    appendU16(info, 1);
    appendU16(info, recipe.bitCount);
    appendU32(info, recipe.compression);
    appendU32(info, recipe.sizeImage);
    appendU32(info, 0);
    appendU32(info, 0);
    // Written as given, not derived from the palette below, so a recipe can make the two disagree.
    appendU32(info, recipe.colorsUsed);
    appendU32(info, 0);
    for (std::uint32_t colour : recipe.palette)
        appendU32(info, colour & 0x00FFFFFFu); // RGBQUAD: blue, green, red, reserved
    return info;
}

void writeHeaderList(RiffBuilder& riff, const ClipRecipe& recipe, ClipLayout& at)
{
    at.hdrlSize = riff.openList("LIST", "hdrl");
    const Bytes avih = mainHeader(recipe);
    // chunk returns the header's offset; the size field is 4 bytes into the header and the payload
    // 8.
    at.avihSize = riff.chunk("avih", avih) + 4;
    at.avihMicros = at.avihSize + 4;
    if (recipe.junk)
        riff.chunk("JUNK", Bytes{1, 2, 3});

    // These streams must precede the video's list, because a stream's number is its position here
    // and writeMoviList names chunks by that number.
    for (const std::string& type : recipe.streamsBefore) {
        const std::size_t strl = riff.openList("LIST", "strl");
        riff.chunk("strh", streamHeader(type, recipe));
        riff.chunk("strf", Bytes(16, 0));
        riff.closeList(strl);
    }
    at.strlSize = riff.openList("LIST", "strl");
    at.strhSize = riff.chunk("strh", streamHeader("vids", recipe)) + 4;
    at.strhType = at.strhSize + 4;
    at.strfId = riff.chunk("strf", bitmapInfo(recipe));
    at.strfSize = at.strfId + 4;
    at.bitmap = at.strfSize + 4;
    if (recipe.junk)
        riff.chunk("vprp", Bytes(68, 0));
    riff.closeList(at.strlSize);
    riff.closeList(at.hdrlSize);
}

// One future idx1 entry; headerAt counts from the file's start, and writeIndex rebases it if the
// recipe asks for that.
struct IndexEntry {
    std::string id;
    std::size_t headerAt;
    std::uint32_t size;
};

std::vector<IndexEntry> writeMoviList(RiffBuilder& riff, const ClipRecipe& recipe, ClipLayout& at)
{
    const std::size_t videoNumber = recipe.streamsBefore.size();
    std::vector<IndexEntry> entries;
    at.moviSize = riff.openList("LIST", "movi");
    at.moviType = at.moviSize + 4;
    // Each earlier stream gets one small chunk that is indexed too, so the index can hold entries
    // that are not video frames.
    for (std::size_t number = 0; number < videoNumber; ++number) {
        const std::string id = streamCode(number, "tx");
        entries.push_back({id, riff.chunk(id, Bytes{'h', 'i'}), 2});
    }
    if (recipe.junk)
        riff.chunk(streamCode(videoNumber, "ix"), Bytes(24, 0));
    for (std::size_t i = 0; i < recipe.frames.size(); ++i) {
        // Without 'rec ' lists this is 0, and firstRecSize then marks no real field.
        const std::size_t rec = recipe.recLists ? riff.openList("LIST", "rec ") : 0;
        if (i == 0)
            at.firstRecSize = rec;
        // "db" marks uncompressed frames and "dc" compressed ones.
        const std::string id = streamCode(videoNumber, recipe.compression == 0 ? "db" : "dc");
        const std::size_t headerAt = riff.chunk(id, recipe.frames[i]);
        entries.push_back({id, headerAt, static_cast<std::uint32_t>(recipe.frames[i].size())});
        if (i == 0)
            at.firstFrameSize = headerAt + 4;
        if (recipe.recLists)
            riff.closeList(rec);
        if (recipe.junk)
            riff.chunk("JUNK", Bytes(3, 0)); // odd, so its pad byte is tested too
    }
    riff.closeList(at.moviSize);
    return entries;
}

void writeIndex(RiffBuilder& riff, const ClipRecipe& recipe, const std::vector<IndexEntry>& entries, ClipLayout& at)
{
    // Offsets relative to movi count from the list's type word. A chunk directly after that word
    // therefore has offset 4, not 0.
    const std::size_t base = recipe.index == Index::fromMovi ? at.moviType : 0;
    Bytes index;
    for (const IndexEntry& entry : entries) {
        appendCode(index, entry.id);
        appendU32(index, 0x10); // AVIIF_KEYFRAME
        appendU32(index, static_cast<std::uint32_t>(entry.headerAt - base));
        appendU32(index, entry.size);
    }
    at.idx1Header = riff.chunk("idx1", index);
    at.idx1Size = at.idx1Header + 4;
    at.idx1Entries = at.idx1Header + 8;
}

} // namespace

// Overwrites bytes in place and never grows the vector; at() throws if the field lies outside it.
void putU16(Bytes& bytes, std::size_t at, std::uint16_t value)
{
    bytes.at(at) = static_cast<std::uint8_t>(value);
    bytes.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void putU32(Bytes& bytes, std::size_t at, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.at(at + static_cast<std::size_t>(shift / 8)) = static_cast<std::uint8_t>(value >> shift);
}

WrittenClip writeClip(const ClipRecipe& recipe)
{
    WrittenClip clip;
    RiffBuilder riff;
    clip.at.riffSize = riff.openList("RIFF", "AVI ");
    writeHeaderList(riff, recipe, clip.at);
    if (recipe.junk) {
        const std::size_t info = riff.openList("LIST", "INFO");
        riff.chunk("ISFT", Bytes{'t', 'e', 's', 't', 0});
        riff.closeList(info);
        riff.chunk("JUNK", Bytes(12, 0));
    }
    // The index can only follow this step, since its entries need the offsets of chunks already
    // written.
    const std::vector<IndexEntry> entries = writeMoviList(riff, recipe, clip.at);
    if (recipe.index != Index::none)
        writeIndex(riff, recipe, entries, clip.at);
    riff.closeList(clip.at.riffSize);
    // Moved only after the outer list is closed, because closeList still writes into the builder's
    // bytes.
    clip.bytes = std::move(riff.bytes);
    return clip;
}

// The bit count must be a multiple of 8, since pixels are copied as whole bytes.
Bytes packRows(std::span<const std::uint32_t> samples, std::int32_t width, std::int32_t height, int bitCount)
{
    const std::size_t rows = static_cast<std::size_t>(height < 0 ? -height : height);
    const std::size_t columns = static_cast<std::size_t>(width);
    const std::size_t bytesPerPixel = static_cast<std::size_t>(bitCount / 8);
    // Rounds up to a multiple of 4: three 8-bit pixels take 4 bytes, and five 16-bit pixels need
    // 10 and take 12.
    const std::size_t stride = (columns * bytesPerPixel + 3) / 4 * 4;
    if (samples.size() != rows * columns)
        throw std::invalid_argument("packRows: the sample count does not match the frame size");
    Bytes packed(stride * rows, rowFiller);
    for (std::size_t y = 0; y < rows; ++y) {
        // A positive height stores the bottom row first, so with two rows, sample row 0 goes to
        // stored row 1.
        const std::size_t storedRow = height < 0 ? y : rows - 1 - y;
        for (std::size_t x = 0; x < columns; ++x) {
            const std::uint32_t sample = samples[y * columns + x];
            for (std::size_t b = 0; b < bytesPerPixel; ++b)
                packed[storedRow * stride + x * bytesPerPixel + b] = static_cast<std::uint8_t>(sample >> (8 * b));
        }
    }
    return packed;
}

// The count must be at least 1, because a leading zero byte introduces an escape code.
Rle8& Rle8::run(std::uint8_t count, std::uint8_t index)
{
    bytes_.insert(bytes_.end(), {count, index});
    return *this;
}

// Needs 3 to 255 indexes: after the zero byte, 0, 1 and 2 mean end of line, end of bitmap and
// delta. Odd runs are padded to an even length, so {1, 2, 3} becomes 0 3 1 2 3 0.
Rle8& Rle8::absolute(std::initializer_list<std::uint8_t> indexes)
{
    bytes_.insert(bytes_.end(), {0, static_cast<std::uint8_t>(indexes.size())});
    bytes_.insert(bytes_.end(), indexes);
    if (indexes.size() % 2 != 0)
        bytes_.push_back(0);
    return *this;
}

Rle8& Rle8::delta(std::uint8_t right, std::uint8_t up)
{
    bytes_.insert(bytes_.end(), {0, 2, right, up});
    return *this;
}

Rle8& Rle8::endOfLine()
{
    bytes_.insert(bytes_.end(), {0, 0});
    return *this;
}

Rle8& Rle8::endOfBitmap()
{
    bytes_.insert(bytes_.end(), {0, 1});
    return *this;
}

} // namespace tk::avi::testclips
