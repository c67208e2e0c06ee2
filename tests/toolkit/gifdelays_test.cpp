/*
 * Feeds GIF bytes held in memory to gifFrameDelays and compares the delays it finds, in hundredths
 * and without the limits that frameDelayMs applies. The tests start from a well-formed makeGif
 * file and then cut bytes out or insert them, so each damaged case differs from a readable file in
 * one known place.
 */
#include "toolkit/rules/gifdelays.h"

#include "testgif.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> delaysOf(const QByteArray& gif)
{
    return tk::gifFrameDelays(
        std::span(reinterpret_cast<const std::uint8_t*>(gif.constData()), static_cast<std::size_t>(gif.size())));
}

TEST(GifFrameDelays, readsEachFramesDelayAsTheFileGivesIt)
{
    EXPECT_EQ(delaysOf(tk::test::makeGif(4, 3, {10, 0, 3, 20, 2000, 65535})),
              (std::vector<int>{10, 0, 3, 20, 2000, 65535}));
    // A bigger frame spans several data sub-blocks.
    EXPECT_EQ(delaysOf(tk::test::makeGif(40, 30, {10, 20})), (std::vector<int>{10, 20}));
}

TEST(GifFrameDelays, aFrameWithoutGraphicControlHasNoDelay)
{
    QByteArray gif = tk::test::makeGif(2, 2, {7, 9});
    // The graphic control extension of the first frame: its delay of 7 is stored low byte first,
    // as 07 00. Removing the whole block leaves the image itself intact, so the frame still
    // counts, with delay 0.
    const QByteArray firstControl =
        QByteArray::fromHex("21f90400") + QByteArray::fromHex("0700") + QByteArray::fromHex("0000");
    const qsizetype at = gif.indexOf(firstControl);
    ASSERT_GE(at, 0);
    gif.remove(at, firstControl.size());
    EXPECT_EQ(delaysOf(gif), (std::vector<int>{0, 9}));
}

TEST(GifFrameDelays, truncatedOrBrokenFilesKeepTheFramesBeforeTheDamage)
{
    const QByteArray gif = tk::test::makeGif(4, 3, {10, 20, 30});
    const qsizetype secondImage = gif.indexOf(char(0x2C), gif.indexOf(char(0x2C)) + 1);
    ASSERT_GT(secondImage, 0);
    // Offsets count from the second frame's image separator. Its graphic control takes the 8 bytes
    // before, so the stray 0x99 lands between the two frames and ends the reading there, though
    // the rest is intact.
    const struct {
        const char* name;
        QByteArray bytes;
        std::vector<int> delays;
    } cases[] = {
        {"empty", QByteArray(), {}},
        {"not a GIF", QByteArray("PNG\x89 and more bytes than a header"), {}},
        {"header only", gif.left(13), {}},
        {"cut in the colour table", gif.left(15), {}},
        {"cut inside the second frame", gif.left(secondImage + 12), {10}},
        {"without trailer", gif.left(gif.size() - 1), {10, 20, 30}},
        {"unknown block", gif.left(secondImage - 8) + QByteArray("\x99", 1) + gif.mid(secondImage - 8), {10}},
        {"huge colour table flag, nothing after", QByteArray("GIF89a\x04\x00\x03\x00\x87\x00\x00", 13), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(delaysOf(c.bytes), c.delays) << c.name;
}

} // namespace
