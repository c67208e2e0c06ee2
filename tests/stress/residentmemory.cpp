/*
 * Reads the kernel's figure for this process's resident size and compares two such readings
 * against a fixed allowance.
 */
#include "tests/stress/residentmemory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace stress {

std::int64_t residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // For a line "VmRSS:   5120 kB", substr drops the six characters of the label; stoll skips
        // the blanks and stops at the unit, giving 5120.
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stoll(line.substr(6));
    }
    return -1;
}

void expectResidentFlat(std::int64_t beforeKiB, std::int64_t afterKiB)
{
    // A failed ASSERT_GT leaves only this function; the calling test goes on.
    ASSERT_GT(beforeKiB, 0) << "no VmRSS in /proc/self/status";
    ASSERT_GT(afterKiB, 0) << "no VmRSS in /proc/self/status";
    ::testing::Test::RecordProperty("resident_growth_kib", std::to_string(afterKiB - beforeKiB));
    if (residentMemoryIsMeaningful) {
        EXPECT_LT(afterKiB - beforeKiB, allowedGrowthKiB)
            << "resident memory grew from " << beforeKiB << " KiB to " << afterKiB << " KiB";
    }
}

} // namespace stress
