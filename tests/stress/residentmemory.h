#pragma once
// The process's resident memory, for soak runs that must keep it flat.

#include <cstdint>

namespace stress {

// VmRSS from /proc/self/status, in KiB; -1 where it cannot be read.
std::int64_t residentKiB();

// Generous, so that allocator noise never trips it, yet far below what a per-tick leak
// of even a few bytes over 100,000 ticks would add up to.
inline constexpr std::int64_t allowedGrowthKiB = 8 * 1024;

// AddressSanitizer keeps freed memory in quarantine, so resident memory grows under it
// whatever the program does; there its leak checker watches for leaks instead.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool residentMemoryIsMeaningful = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool residentMemoryIsMeaningful = false;
#else
inline constexpr bool residentMemoryIsMeaningful = true;
#endif
#else
inline constexpr bool residentMemoryIsMeaningful = true;
#endif

// Records the growth as a test property and, where it means something, fails the test
// when it reaches the allowed growth.
void expectResidentFlat(std::int64_t beforeKiB, std::int64_t afterKiB);

} // namespace stress
