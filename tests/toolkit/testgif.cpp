#include "testgif.h"

namespace tk::test {
namespace {

void put16(QByteArray& bytes, int value)
{
    bytes.append(static_cast<char>(value & 0xFF));
    bytes.append(static_cast<char>((value >> 8) & 0xFF));
}

// LZW data in which every pixel code follows a clear code, so every code stays 3 bits
// wide and no table is ever built: simple to write, and valid for any decoder.
QByteArray pixelData(int pixelCount, int colour)
{
    constexpr int clearCode = 4;
    constexpr int endCode = 5;
    QByteArray packed;
    unsigned bits = 0;
    int filled = 0;
    auto push = [&](int code) {
        bits |= static_cast<unsigned>(code) << filled;
        filled += 3;
        while (filled >= 8) {
            packed.append(static_cast<char>(bits & 0xFF));
            bits >>= 8;
            filled -= 8;
        }
    };
    for (int i = 0; i < pixelCount; ++i) {
        push(clearCode);
        push(colour);
    }
    push(endCode);
    if (filled > 0)
        packed.append(static_cast<char>(bits & 0xFF));

    QByteArray blocks;
    blocks.append(char(2)); // minimum code size
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray block = packed.mid(at, 255);
        blocks.append(static_cast<char>(block.size()));
        blocks.append(block);
    }
    blocks.append(char(0));
    return blocks;
}

} // namespace

QByteArray makeGif(int width, int height, const std::vector<int>& delaysHundredths)
{
    QByteArray gif("GIF89a");
    put16(gif, width);
    put16(gif, height);
    gif.append(char(0x81)); // global colour table of 4 entries
    gif.append(char(0));
    gif.append(char(0));
    gif.append(QByteArray::fromHex("000000"
                                   "ff0000"
                                   "00ff00"
                                   "0000ff"));
    // A repeat count of one: the animator must play a pass per request regardless.
    gif.append(QByteArray::fromHex("21ff0b") + "NETSCAPE2.0"
               + QByteArray::fromHex("030101000"
                                     "0"));
    int index = 0;
    for (const int delay : delaysHundredths) {
        gif.append(QByteArray::fromHex("21f904"
                                       "00"));
        put16(gif, delay);
        gif.append(QByteArray::fromHex("0000"));
        gif.append(char(0x2C));
        put16(gif, 0);
        put16(gif, 0);
        put16(gif, width);
        put16(gif, height);
        gif.append(char(0));
        gif.append(pixelData(width * height, index % 4));
        ++index;
    }
    gif.append(char(0x3B));
    return gif;
}

} // namespace tk::test
