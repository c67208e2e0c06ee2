/*
 * Builds the clips the reader must play and, beside each, the pixels it must give back. One table
 * of six colours feeds both sides: rgbClip packs its values into a recipe's frames, while expected
 * turns the same two index pictures into opaque ARGB, so the two agree without being written
 * twice. sampleClips then varies those recipes by depth, row order, index kind, header fields and
 * extra chunks. The RLE8 clip is the exception, with its codes and its pixels both written by
 * hand.
 */
#include "sampleclips.h"

#include <array>

namespace tk::avi::testclips {
namespace {

// One colour in the forms the depths need. word555 holds red in bits 10 to 14, green in 5 to 9 and
// blue in 0 to 4, so 0x7C00 is full red.
struct Colour {
    std::uint32_t rgb;
    std::uint16_t word555;
    std::uint32_t decoded555; // five bits widened to eight repeat their top bits
};

// Palette index i holds colours[i].
constexpr std::array<Colour, 6> colours{{
    {0x000000, 0x0000, 0xFF000000},
    {0xFF0000, 0x7C00, 0xFFFF0000},
    {0x00FF00, 0x03E0, 0xFF00FF00},
    {0x0000FF, 0x001F, 0xFF0000FF},
    {0xFFFFFF, 0x7FFF, 0xFFFFFFFF},
    {0x808080, 0x4210, 0xFF848484},
}};
// These are positions in colours, so both lists must keep the same order.
enum : std::uint8_t { black, red, green, blue, white, grey };

// Two 3 by 2 pictures as palette indexes, top row first.
const std::vector<std::uint8_t> pictureA{red, green, blue, white, black, grey};
const std::vector<std::uint8_t> pictureB{grey, white, red, blue, green, black};

std::vector<std::uint32_t> palette()
{
    std::vector<std::uint32_t> rgb;
    for (const Colour& colour : colours)
        rgb.push_back(colour.rgb);
    return rgb;
}

template<typename SampleOf>
std::vector<std::uint32_t> samples(const std::vector<std::uint8_t>& indexes, SampleOf sampleOf)
{
    std::vector<std::uint32_t> result;
    for (std::uint8_t index : indexes)
        result.push_back(sampleOf(colours[index]));
    return result;
}

// Decoded pixels are opaque, hence the FF on top: red 0xFF0000 is expected as 0xFFFF0000.
Picture expected(const std::vector<std::uint8_t>& indexes)
{
    return samples(indexes, [](const Colour& c) { return 0xFF000000u | c.rgb; });
}

std::uint32_t sampleFor(int bitCount, const Colour& colour, std::uint8_t index)
{
    switch (bitCount) {
    case 8:
        return index;
    case 16:
        return colour.word555;
    case 24:
        return colour.rgb;
    default:
        return 0xA5000000u | colour.rgb; // the fourth byte is not alpha and must be ignored
    }
}

// The sign of height goes both into the header and to packRows, so the row order always matches
// what the header says. The six-pixel pictures need the recipe's width to be 3.
ClipRecipe rgbClip(int bitCount, std::int32_t height)
{
    ClipRecipe recipe;
    recipe.height = height;
    recipe.bitCount = static_cast<std::uint16_t>(bitCount);
    if (bitCount == 8)
        recipe.palette = palette();
    for (const auto& picture : {pictureA, pictureB}) {
        std::vector<std::uint32_t> frameSamples;
        for (std::uint8_t index : picture)
            frameSamples.push_back(sampleFor(bitCount, colours[index], index));
        recipe.frames.push_back(packRows(frameSamples, recipe.width, height, bitCount));
    }
    return recipe;
}

// Fits only clips made of pictureA and pictureB at 100'000 microseconds a frame. A clip that
// decodes otherwise has its result changed afterwards, as the 16-bit and the rate clips do.
SampleClip sample(std::string name, ClipRecipe recipe)
{
    SampleClip clip{std::move(name), std::move(recipe), 3, 2, 100'000, {expected(pictureA), expected(pictureB)}};
    return clip;
}

} // namespace

ClipRecipe paletteClip()
{
    return rgbClip(8, 2);
}

ClipRecipe rleClip()
{
    ClipRecipe recipe;
    recipe.width = 5;
    recipe.height = 3;
    recipe.compression = 1;
    recipe.palette = palette();
    // Bottom line first.
    recipe.frames.push_back(Rle8{}
                                .run(5, red)
                                .endOfLine()
                                .absolute({green, blue, white})
                                .run(2, grey)
                                .endOfLine()
                                .run(3, white)
                                .run(2, green)
                                .endOfBitmap()
                                .bytes());
    // From the bottom line, delta(1, 1) skips to x 1 of the middle line, where two pixels turn
    // black. The end of line leads to the top line, and delta(4, 0) to its last pixel, which turns
    // blue. Skipped pixels keep the key frame's colours.
    recipe.frames.push_back(
        Rle8{}.delta(1, 1).run(2, black).endOfLine().delta(4, 0).run(1, blue).endOfBitmap().bytes());
    // A frame without data repeats the picture before it.
    recipe.frames.push_back({});
    return recipe;
}

std::vector<SampleClip> sampleClips()
{
    std::vector<SampleClip> clips;
    clips.push_back(sample("8 bits, bottom-up, index counted from movi", paletteClip()));

    ClipRecipe topDown8 = rgbClip(8, -2);
    topDown8.colorsUsed = 6;
    clips.push_back(sample("8 bits, top-down, six colours used", topDown8));

    ClipRecipe fiveFiveFive = rgbClip(16, 2);
    fiveFiveFive.junk = true;
    SampleClip sixteen = sample("16 bits 5-5-5, with JUNK, vprp, ix## and INFO chunks", fiveFiveFive);
    // Five bits cannot hold 0x80: grey is stored as 16 in each field, and 10000 widened by its top
    // bits is 10000100, or 0x84. The other colours have only 0 or 31 per field and come back
    // exact.
    for (Picture& frame : sixteen.frames)
        for (std::uint32_t& pixel : frame)
            if (pixel == 0xFF808080u)
                pixel = 0xFF848484u;
    clips.push_back(sixteen);

    ClipRecipe fileOffsets = rgbClip(24, 2);
    fileOffsets.index = Index::fromFileStart;
    fileOffsets.sizeImage = 18; // rows without their padding: the reader must pad anyway
    clips.push_back(sample("24 bits, index counted from the file's start", fileOffsets));

    ClipRecipe records = rgbClip(24, -2);
    records.recLists = true;
    clips.push_back(sample("24 bits, top-down, frames in 'rec ' lists", records));

    ClipRecipe noIndex = rgbClip(32, 2);
    noIndex.index = Index::none;
    // The clip is still a good one, so the reader may not take this size at its word.
    noIndex.sizeImage = 0xFFFFFFFF;
    clips.push_back(sample("32 bits without an index", noIndex));

    ClipRecipe secondStream = rgbClip(24, 2);
    secondStream.streamsBefore = {"txts"};
    secondStream.junk = true;
    clips.push_back(sample("video as the second stream, after a text stream", secondStream));

    ClipRecipe rated = paletteClip();
    // With no frame time in the main header, the stream's scale over rate counts: 2 / 30 s is
    // 66,666.67 microseconds, cut and not rounded to 66'666.
    rated.microsPerFrame = 0;
    rated.scale = 2;
    rated.rate = 30;
    SampleClip fromRate = sample("frame time from the stream's rate and scale", rated);
    fromRate.frameMicros = 66'666;
    clips.push_back(fromRate);

    const std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF, K = 0xFF000000, Y = 0xFF808080;
    // Top row first, while the RLE8 data starts at the bottom: the red run written first is the
    // last row here.
    const Picture key{W, W, W, G, G, //
                      G, B, W, Y, Y, //
                      R, R, R, R, R};
    const Picture delta{W, W, W, G, B, //
                        G, K, K, Y, Y, //
                        R, R, R, R, R};
    clips.push_back({"RLE8: key frame, delta frame keeping skipped pixels, empty frame",
                     rleClip(),
                     5,
                     3,
                     100'000,
                     {key, delta, delta}});
    return clips;
}

} // namespace tk::avi::testclips
