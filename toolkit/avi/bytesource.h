// Bounds-checked little-endian reads from the clip's bytes.
#pragma once

#include <cstdint>
#include <span>

namespace tk::avi::detail {

// Holds a view, not a copy, so the clip's bytes must outlive it and any slice taken from it.
// Offsets count from the clip's first byte, and a read past the end throws Error.
class ByteSource {
public:
    explicit ByteSource(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    {
    }

    std::uint64_t size() const { return bytes_.size(); }
    std::uint16_t u16(std::uint64_t at) const;
    std::uint32_t u32(std::uint64_t at) const;
    std::int32_t i32(std::uint64_t at) const;
    std::span<const std::uint8_t> slice(std::uint64_t at, std::uint64_t length) const;

private:
    void require(std::uint64_t at, std::uint64_t length) const;

    std::span<const std::uint8_t> bytes_;
};

} // namespace tk::avi::detail
