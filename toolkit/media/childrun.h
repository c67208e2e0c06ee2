#pragma once
// Runs a piece of work in a child process of its own, forked from the calling thread, and
// takes back the bytes it makes within a deadline. What the work does cannot hold up the
// caller for longer than that: a child that has not finished by then is killed, and one
// left behind by a caller that ended is killed with it. For work done by a library that
// reads outside input and may loop for good on some of it.

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace tk {

using ChildWork = std::function<std::vector<std::uint8_t>()>;

// The bytes the work returned; nothing when the child could not be started, died, made
// more than `maxBytes`, or was still running at the deadline. The work sees a copy of the
// process: what it changes in memory stays in the child.
std::optional<std::vector<std::uint8_t>> runInChild(const ChildWork& work, std::chrono::milliseconds deadline,
                                                    std::size_t maxBytes);

} // namespace tk
