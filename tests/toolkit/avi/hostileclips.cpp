/*
 * Produces the list of broken clips that the reader must refuse, each with a name and a fragment
 * of the error it should raise. Every case starts from a stock recipe that is damaged in one of
 * two ways: the recipe is changed before writing, which leaves the container consistent, or bytes
 * are overwritten afterwards at offsets from ClipLayout. Groups of cases cover the container, the
 * streams, the index and RLE8 data, and truncations of whole clips come last. The fragments tie
 * cases to particular checks, so a patch should break one thing and leave the rest readable.
 */
#include "hostileclips.h"

#include "sampleclips.h"

#include <functional>

namespace tk::avi::testclips {
namespace {

using Patch = std::function<void(Bytes&, const ClipLayout&)>;

// Field offsets within BITMAPINFOHEADER, to be added to ClipLayout::bitmap.
constexpr std::size_t biWidth = 4, biHeight = 8, biBitCount = 14, biCompression = 16, biClrUsed = 32;

// The array type admits only four-character literals plus their terminator, so a code of the wrong
// length does not compile.
void putCode(Bytes& bytes, std::size_t at, const char (&code)[5])
{
    for (std::size_t i = 0; i < 4; ++i)
        bytes.at(at + i) = static_cast<std::uint8_t>(code[i]);
}

std::uint32_t getU32(const Bytes& bytes, std::size_t at)
{
    // Each byte is promoted to int before shifting. A top byte of 0x80 or more reaches the sign
    // bit, which C++20 defines, and the cast restores the unsigned value.
    return static_cast<std::uint32_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16
                                      | bytes.at(at + 3) << 24);
}

// The patch receives the bytes and the offsets from the same writeClip call; offsets from another
// recipe would point at other fields.
HostileClip patched(std::string name, const ClipRecipe& recipe, std::string expected, const Patch& patch)
{
    WrittenClip clip = writeClip(recipe);
    patch(clip.bytes, clip.at);
    return {std::move(name), std::move(clip.bytes), std::move(expected)};
}

// For damage made in the recipe: sizes, counts and index entries are all written to match it, so
// only the intended fault is left.
HostileClip written(std::string name, const ClipRecipe& recipe, std::string expected)
{
    return {std::move(name), writeClip(recipe).bytes, std::move(expected)};
}

// Takes the recipe by value, so the caller's copy stays unchanged for the cases that follow.
ClipRecipe with(ClipRecipe recipe, const std::function<void(ClipRecipe&)>& change)
{
    change(recipe);
    return recipe;
}

ClipRecipe rleWithFirstFrame(const Rle8& codes)
{
    ClipRecipe recipe = rleClip();
    // at() throws if the stock clip has no frames, rather than writing out of bounds.
    recipe.frames.at(0) = codes.bytes();
    return recipe;
}

// Every prefix of the clip, as a file cut off in transit (its RIFF size now too large) and
// as one whose RIFF size was rewritten to match, so the cut lands inside the inner chunks.
// Cut exactly before 'idx1' the rewritten clip is a good clip without an index, so it is left out.
void addTruncations(std::vector<HostileClip>& clips, const std::string& baseName, const ClipRecipe& recipe)
{
    const WrittenClip clip = writeClip(recipe);
    // Stops one byte short of the full length, since the whole clip is valid.
    for (std::size_t cut = 0; cut < clip.bytes.size(); ++cut) {
        Bytes prefix(clip.bytes.begin(), clip.bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        clips.push_back({baseName + " cut to " + std::to_string(cut) + " bytes", prefix, ""});
        // The first 12 bytes hold the RIFF id, size and type. A shorter prefix has no complete
        // header to rewrite.
        if (cut >= 12 && cut != clip.at.idx1Header) {
            // The RIFF size leaves out the id and the size field itself: a file cut to 12 bytes
            // gets 4, just its type. The earlier entry keeps the old size because push_back stored
            // its own copy of prefix.
            putU32(prefix, clip.at.riffSize, static_cast<std::uint32_t>(cut - 8));
            clips.push_back({baseName + " cut to " + std::to_string(cut) + " bytes, RIFF size rewritten", prefix, ""});
        }
    }
}

void addContainerCases(std::vector<HostileClip>& clips)
{
    const ClipRecipe good = paletteClip();
    clips.push_back({"empty file", {}, "not a RIFF file"});
    clips.push_back(patched("not RIFF", good, "not a RIFF file", [](Bytes& b, const ClipLayout&) { b[0] = 'X'; }));
    clips.push_back(
        patched("RIFF type WAVE", good, "not an AVI clip", [](Bytes& b, const ClipLayout&) { putCode(b, 8, "WAVE"); }));
    clips.push_back(patched("RIFF size past the file", good, "cut off", [](Bytes& b, const ClipLayout& at) {
        // The correct value is the file size less 8, so this claims two bytes more than there are.
        putU32(b, at.riffSize, static_cast<std::uint32_t>(b.size() - 6));
    }));
    clips.push_back(patched("RIFF size near 4 GiB", good, "cut off",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.riffSize, 0xFFFFFFFF); }));
    // In 32-bit arithmetic, 0xFFFFFFF8 plus the 8 header bytes wraps to 0, so a bounds check that
    // adds them that way would let this size through.
    clips.push_back(patched("hdrl size near 4 GiB", good, "past the end of 'AVI '",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.hdrlSize, 0xFFFFFFF8); }));
    clips.push_back(patched("avih size past hdrl", good, "past the end of 'hdrl'",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.avihSize, 0xFFFFFFF0); }));
    clips.push_back(patched("strl size past hdrl", good, "past the end of 'hdrl'", [](Bytes& b, const ClipLayout& at) {
        // The stream list ends exactly where hdrl ends, so two extra bytes are enough to overrun
        // the parent.
        putU32(b, at.strlSize, getU32(b, at.strlSize) + 2);
    }));
    clips.push_back(patched("strh size past strl", good, "past the end of 'strl'",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.strhSize, 0x7FFFFFFF); }));
    clips.push_back(patched("strf size near 4 GiB", good, "past the end of 'strl'",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.strfSize, 0xFFFFFFFF); }));
    clips.push_back(patched("movi size near 4 GiB", good, "past the end of 'AVI '",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.moviSize, 0xFFFFFFFF); }));
    clips.push_back(patched("movi size past RIFF", good, "past the end of 'AVI '", [](Bytes& b, const ClipLayout& at) {
        // Only idx1 follows movi: 8 header bytes and 16 for each of two frames, 40 in all. Adding
        // 200 therefore reaches beyond the RIFF list.
        putU32(b, at.moviSize, getU32(b, at.moviSize) + 200);
    }));
    clips.push_back(
        patched("movi four bytes short of its last frame", good, "runs past the end",
                [](Bytes& b, const ClipLayout& at) { putU32(b, at.moviSize, getU32(b, at.moviSize) - 4); }));
    clips.push_back(patched("frame size near 4 GiB", good, "past the end of 'movi'",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.firstFrameSize, 0xFFFFFFFE); }));
    // The recipe has to turn 'rec ' lists on; otherwise firstRecSize stays 0 and the patch would
    // overwrite the RIFF id instead.
    clips.push_back(patched("'rec ' list past movi", with(good, [](ClipRecipe& clip) { clip.recLists = true; }),
                            "past the end of 'movi'",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.firstRecSize, 0xFFFFFF00); }));
    clips.push_back(patched("idx1 size near 4 GiB", good, "past the end of 'AVI '",
                            [](Bytes& b, const ClipLayout& at) { putU32(b, at.idx1Size, 0xFFFFFFF0); }));
    clips.push_back(patched("missing hdrl", good, "'hdrl' is missing",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.hdrlSize + 4, "hdrX"); }));
    clips.push_back(patched("missing avih", good, "'avih' is missing",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.avihSize - 4, "avXh"); }));
    clips.push_back(patched("missing strh", good, "no header 'strh'",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.strhSize - 4, "strX"); }));
    clips.push_back(patched("missing strf", good, "no format 'strf'",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.strfId, "strX"); }));
    clips.push_back(patched("missing movi", good, "'movi' is missing",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.moviType, "movX"); }));
    // Header counts, the movi list and idx1 all agree on zero frames, so nothing but the lack of
    // frames is wrong.
    clips.push_back(written("no frames", with(good, [](ClipRecipe& clip) { clip.frames.clear(); }), "no video frames"));
}

void addStreamCases(std::vector<HostileClip>& clips)
{
    const ClipRecipe good = paletteClip();
    clips.push_back(patched("no video stream", good, "no video stream",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.strhType, "txts"); }));
    clips.push_back(patched("the only stream is audio", good, "audio stream",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.strhType, "auds"); }));
    // The video stream is intact here, so the case shows that an audio stream beside it is enough
    // for a refusal.
    clips.push_back(written("an audio stream beside the video",
                            with(good, [](ClipRecipe& clip) { clip.streamsBefore = {"auds"}; }), "audio stream"));
    clips.push_back(written("no frame rate anywhere",
                            with(good,
                                 [](ClipRecipe& clip) {
                                     // The main header's time takes precedence, so it has to be
                                     // zero before the stream's rate is consulted.
                                     clip.microsPerFrame = 0;
                                     clip.rate = 0;
                                 }),
                            "no frame rate"));
    clips.push_back(written("no frame rate, scale zero",
                            with(good,
                                 [](ClipRecipe& clip) {
                                     clip.microsPerFrame = 0;
                                     clip.scale = 0;
                                 }),
                            "no frame rate"));

    // Builds a case that overwrites one or two 32-bit fields of the bitmap header. A second field
    // of 0 means none, so biSize, which sits at offset 0, can only be passed as the first.
    const auto bitmapField = [&](std::string name, std::size_t field, std::uint32_t value, std::string expected,
                                 std::size_t secondField = 0, std::uint32_t secondValue = 0) {
        // The inner lambda captures by copy, so it holds its own field offsets and values.
        clips.push_back(patched(std::move(name), good, std::move(expected), [=](Bytes& b, const ClipLayout& at) {
            putU32(b, at.bitmap + field, value);
            if (secondField != 0)
                putU32(b, at.bitmap + secondField, secondValue);
        }));
    };
    bitmapField("bitmap header size 12", 0, 12, "bitmap header size 12");
    bitmapField("bitmap header size near 4 GiB", 0, 0xFFFFFFF0, "does not fit");
    bitmapField("width zero", biWidth, 0, "has no pixels");
    bitmapField("width negative", biWidth, static_cast<std::uint32_t>(-3), "has no pixels");
    bitmapField("height zero", biHeight, 0, "has no pixels");
    bitmapField("width 2^31-1", biWidth, 0x7FFFFFFF, "too large");
    // The magnitude of -2^31 does not fit in a signed 32-bit integer, so negating it there would
    // overflow.
    bitmapField("height -2^31", biHeight, 0x80000000, "too large");
    // Both dimensions change at once: 8000 * 8000 is 64,000,000 pixels.
    bitmapField("8000 by 8000", biWidth, 8000, "too large", biHeight, 8000);
    // At 8 bits per pixel, two rows of 1000 need 2000 bytes, far more than the frames hold.
    bitmapField("frame size larger than the frames", biWidth, 1000, "less than its 2 rows");
    // The palette entries are still in the file; only the declared count shrinks, so the index 3
    // and those above it are no longer covered.
    bitmapField("palette smaller than the indexes used", biClrUsed, 3, "past its palette of 3");
    bitmapField("257 colours", biClrUsed, 257, "more than 256");
    bitmapField("colours used near 4 GiB", biClrUsed, 0xFFFFFFFF, "more than 256");
    // 200 is a legal count, but its 800 bytes of entries do not fit in the 'strf' chunk that was
    // written.
    bitmapField("more colours than the palette holds", biClrUsed, 200, "runs past its 'strf'");
    bitmapField("compressed as MJPG", biCompression, 0x47504A4D, "'MJPG'");
    bitmapField("compressed as BI_BITFIELDS", biCompression, 3, "type 3");
    bitmapField("compressed as RLE4", biCompression, 2, "type 2");
    const auto bitCount = [&](std::uint16_t bits) {
        // putU16 is needed here: biBitCount is two bytes wide, and a 32-bit write would also
        // overwrite the low half of biCompression right after it.
        clips.push_back(patched(std::to_string(bits) + " bits per pixel", good,
                                std::to_string(bits) + " bits per pixel",
                                [bits](Bytes& b, const ClipLayout& at) { putU16(b, at.bitmap + biBitCount, bits); }));
    };
    for (std::uint16_t bits : {0, 1, 4, 15, 48})
        bitCount(bits);
    clips.push_back(written("8 bits without a palette", with(good, [](ClipRecipe& clip) { clip.palette.clear(); }),
                            "has no palette"));
    // Rows are padded to 4 bytes, so two rows take at least 8 at any width and 7 is too short. The
    // chunk and index sizes follow the change.
    clips.push_back(written("frame shorter than its rows",
                            with(good, [](ClipRecipe& clip) { clip.frames[1].resize(7); }), "frame 1 holds 7 bytes"));
    // The index records size 0 for this frame as well, so the refusal comes from the frame and not
    // from a mismatch.
    clips.push_back(written("first frame empty", with(good, [](ClipRecipe& clip) { clip.frames[0].clear(); }),
                            "first frame is empty"));
}

void addIndexCases(std::vector<HostileClip>& clips)
{
    const ClipRecipe good = paletteClip();
    // Builds a case that changes one field of one index entry. The change function gets the
    // current value, so a case can nudge it or replace it outright.
    const auto entry = [&](std::string name, std::size_t entryIndex, std::size_t field, std::string expected,
                           const std::function<std::uint32_t(std::uint32_t)>& change) {
        clips.push_back(patched(std::move(name), good, std::move(expected), [=](Bytes& b, const ClipLayout& at) {
            // Entries are 16 bytes: id at 0, flags at 4, offset at 8, size at 12. The second
            // entry's offset is thus 16 + 8 = 24 bytes into the payload.
            const std::size_t where = at.idx1Entries + 16 * entryIndex + field;
            putU32(b, where, change(getU32(b, where)));
        }));
    };
    entry("idx1 offset near 4 GiB", 0, 8, "does not point at the first frame",
          [](std::uint32_t) { return 0xFFFFFFF0; });
    entry("idx1 offset past the file", 0, 8, "does not point at the first frame", [](std::uint32_t) { return 100000; });
    entry("idx1 size wrong for a frame", 0, 12, "does not match frame 0", [](std::uint32_t size) { return size + 1; });
    // The first entry stays correct here, so the reader can still tell what offsets count from and
    // the expected error names frame 1.
    entry("idx1 offset of the second frame wrong", 1, 8, "does not match frame 1",
          [](std::uint32_t offset) { return offset + 2; });
    // Field 0 is the entry's id. With another id the second entry no longer counts as a video
    // frame, while movi still holds both.
    entry("idx1 missing a frame", 1, 0, "lists 1 frames, 'movi' holds 2", [](std::uint32_t) { return 0x4B4E554A; });
    // The second frame chunk follows the first's 8 bytes; renamed, 'movi' holds one frame.
    clips.push_back(patched("idx1 lists more frames than movi", good, "more frames than 'movi' holds",
                            [](Bytes& b, const ClipLayout& at) { putCode(b, at.firstFrameSize + 12, "00xx"); }));
}

void addRleCases(std::vector<HostileClip>& clips)
{
    // Puts the codes into the first frame of the stock RLE clip, which is 5 pixels wide and 3 rows
    // high with 6 palette colours. The limits in the cases below follow from those numbers.
    const auto rle = [&](std::string name, const Rle8& codes, std::string expected) {
        clips.push_back(written(std::move(name), rleWithFirstFrame(codes), std::move(expected)));
    };
    rle("RLE run past the line", Rle8{}.run(6, 1), "runs past its line");
    // The first run fills all 5 columns and is legal; the single pixel after it is the fault.
    rle("RLE run after a full line", Rle8{}.run(5, 1).run(1, 1), "runs past its line");
    // 3 + 3 = 6 pixels on a line of 5, with the overrun inside the absolute run.
    rle("RLE absolute run past the line", Rle8{}.run(3, 1).absolute({1, 2, 3}), "runs past its line");
    // Three line ends leave the position just below the last row. That alone is not the fault;
    // drawing there is, and so is a fourth line end in the next case.
    rle("RLE pixels past the last line", Rle8{}.endOfLine().endOfLine().endOfLine().run(1, 1), "runs past its line");
    rle("RLE end of line past the last line", Rle8{}.endOfLine().endOfLine().endOfLine().endOfLine(),
        "past its last line");
    // Column 2 plus 4 is 6, beyond the width of 5.
    rle("RLE delta past the line", Rle8{}.run(2, 1).delta(4, 0), "moves past the frame");
    rle("RLE delta past the frame", Rle8{}.delta(0, 4), "moves past the frame");
    // Valid indexes are 0 to 5, so 6 is the first one outside the palette.
    rle("RLE colour past the palette", Rle8{}.run(2, 6), "past its palette of 6");
    // The bad index sits in the middle of the run, so checking only the first or last would miss
    // it.
    rle("RLE absolute colour past the palette", Rle8{}.absolute({1, 200, 2}), "past its palette of 6");
    // A count with no index after it. Rle8 always writes whole codes, so the cut-off cases spell
    // out raw bytes.
    clips.push_back(written("RLE data ends inside a run",
                            with(rleClip(), [](ClipRecipe& clip) { clip.frames[0] = {3}; }), "ends inside a code"));
    clips.push_back(written("RLE delta cut off",
                            with(rleClip(),
                                 [](ClipRecipe& clip) {
                                     // The delta has its rightward step but not its upward one.
                                     // This is the second frame, so the first must decode before
                                     // the fault is met.
                                     clip.frames[1] = {0, 2, 1};
                                 }),
                            "ends inside a code"));
    clips.push_back(written("RLE absolute run cut off",
                            with(rleClip(),
                                 [](ClipRecipe& clip) {
                                     // The code announces five indexes and only two follow.
                                     clip.frames[0] = {0, 5, 1, 2};
                                 }),
                            "past the end of its data"));
    clips.push_back(patched("RLE stored top-down", rleClip(), "bottom-up", [](Bytes& b, const ClipLayout& at) {
        // Only the sign changes, since the stock clip is 3 rows high; the dimensions remain
        // acceptable and the row order is the sole fault.
        putU32(b, at.bitmap + biHeight, static_cast<std::uint32_t>(-3));
    }));
    clips.push_back(patched("RLE with 16 bits per pixel", rleClip(), "must have 8 bits",
                            [](Bytes& b, const ClipLayout& at) { putU16(b, at.bitmap + biBitCount, 16); }));
}

} // namespace

// Builds the full list anew on each call. The truncations add up to two entries for each byte of a
// clip, so a larger stock clip lengthens the list and the copying quickly.
std::vector<HostileClip> hostileClips()
{
    std::vector<HostileClip> clips;
    addContainerCases(clips);
    addStreamCases(clips);
    addIndexCases(clips);
    addRleCases(clips);
    addTruncations(clips, "8-bit clip", paletteClip());
    // Extra chunks and nested lists let the cuts land in places the plain clip lacks, such as pad
    // bytes, skipped chunks and 'rec ' headers.
    addTruncations(clips, "clip with JUNK and 'rec ' lists", with(paletteClip(), [](ClipRecipe& clip) {
                       clip.junk = true;
                       clip.recLists = true;
                   }));
    addTruncations(clips, "RLE8 clip", rleClip());
    return clips;
}

} // namespace tk::avi::testclips
