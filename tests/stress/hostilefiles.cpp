/*
 * Makes the files that the stress tests lay beside a program. Small variants are built in memory
 * from the intact bytes and written out; huge ones get only their head written and are then grown
 * to full size. The pipe takes a path of its own and is never opened here.
 */
#include "tests/stress/hostilefiles.h"

#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <random>

namespace stress {
namespace {

QByteArray noise(qsizetype size, std::uint32_t seed)
{
    std::mt19937 engine(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = static_cast<char>(byte(engine));
    return bytes;
}

// Lowest byte first: 2 GiB - 8, 0x7FFFFFF8, is stored as F8 FF FF 7F. Bits above the 32nd are
// dropped.
void putLe32(QByteArray& bytes, qsizetype at, std::uint64_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::uint32_t le32(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The intact head with the RIFF size, and the size of a WAV's "data" chunk, claiming
// everything up to `fileSize`: a file that is consistent all through, only enormous.
QByteArray stretchedHead(const QByteArray& intact, qint64 fileSize)
{
    QByteArray head = intact;
    putLe32(head, 4, static_cast<std::uint64_t>(fileSize - 8));
    // Chunks start after the 12 bytes of the RIFF header.
    for (qsizetype pos = 12; pos + 8 <= head.size();) {
        const std::uint32_t size = le32(head, pos + 4);
        if (head.mid(pos, 4) == "data") {
            putLe32(head, pos + 4, static_cast<std::uint64_t>(fileSize - (pos + 8)));
            return head.left(pos + 8);
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1u);
    }
    // With no "data" chunk, only the RIFF size has changed.
    return head;
}

} // namespace

bool isHuge(Hostile kind)
{
    return kind == Hostile::HugeZeros || kind == Hostile::HugeWithHead;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Failures are fatal only to this function, so callers check HasFatalFailure() afterwards.
void writeHostile(Hostile kind, const QByteArray& intact, const QString& path)
{
    ASSERT_GE(intact.size(), 64) << "the intact file to start from is missing";
    // Returns before the file is opened below, since opening a pipe to write would wait for a
    // reader.
    if (kind == Hostile::Fifo) {
        ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0) << "cannot make a named pipe here";
        return;
    }
    QByteArray bytes;
    switch (kind) {
    case Hostile::Intact:
        bytes = intact;
        break;
    case Hostile::ZeroBytes:
    case Hostile::HugeZeros:
    case Hostile::Fifo: // made above
        break;
    case Hostile::Truncated:
        bytes = intact.left(intact.size() / 2);
        break;
    case Hostile::RandomBytes:
        bytes = noise(64 * 1024, 20261215);
        break;
    case Hostile::RiffGarbage:
        bytes = intact.left(12) + noise(4096, 4096);
        // The RIFF size leaves out its first 8 bytes: 12 + 4096 - 8 = 4100.
        putLe32(bytes, 4, static_cast<std::uint64_t>(bytes.size() - 8));
        break;
    case Hostile::HugeWithHead:
        bytes = stretchedHead(intact, hugeFileBytes);
        break;
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    if (isHuge(kind)) {
        ASSERT_TRUE(file.resize(hugeFileBytes)) << "cannot grow a sparse file here";
    }
}

} // namespace stress
