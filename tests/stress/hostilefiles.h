#pragma once
// Files that must not hurt a program when they lie beside it in place of its sound or
// its clip, each made from the program's own intact file.

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace stress {

enum class Hostile {
    Intact,       // the program's own file, unchanged: proves the checks can tell
    ZeroBytes,    // an empty file
    Truncated,    // the first half of the intact file
    RandomBytes,  // 64 KiB of noise
    RiffGarbage,  // a RIFF header of the right type whose chunks are noise
    HugeZeros,    // a 2 GiB sparse file of zeros
    HugeWithHead, // the intact file's head, its sizes stretched to fill a 2 GiB sparse file
    Fifo,         // a named pipe with no writer: opening it to read waits for one
};

struct HostileCase {
    const char* name;
    Hostile kind;
};

// Every kind, in the order above; for tables of cases.
inline constexpr HostileCase hostileCases[] = {
    {"Intact", Hostile::Intact},
    {"ZeroBytes", Hostile::ZeroBytes},
    {"Truncated", Hostile::Truncated},
    {"RandomBytes", Hostile::RandomBytes},
    {"RiffGarbage", Hostile::RiffGarbage},
    {"HugeZeros", Hostile::HugeZeros},
    {"HugeWithHead", Hostile::HugeWithHead},
    {"Fifo", Hostile::Fifo},
};

inline constexpr qint64 hugeFileBytes = qint64(2) << 30;

bool isHuge(Hostile kind);

// The whole content of a file; empty when it cannot be read.
QByteArray readAll(const QString& path);

// Writes the hostile variant of `intact` at `path`. Huge files are made sparse by
// growing them with truncate, so they take no room on disk.
void writeHostile(Hostile kind, const QByteArray& intact, const QString& path);

// Names the cases of a table after their kind: .../Truncated.
inline std::string hostileCaseName(const ::testing::TestParamInfo<HostileCase>& info)
{
    return info.param.name;
}

inline void PrintTo(const HostileCase& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace stress
