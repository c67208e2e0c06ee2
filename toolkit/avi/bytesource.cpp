#include "toolkit/avi/bytesource.h"

#include "toolkit/avi/avireader.h"

namespace tk::avi::detail {

void ByteSource::require(std::uint64_t at, std::uint64_t length) const
{
    // Callers check sizes first; this is the backstop that keeps a missed check from
    // ever reading outside the buffer.
    if (at > bytes_.size() || length > bytes_.size() - at)
        throw Error("AVI: a read runs past the end of the file");
}

std::uint16_t ByteSource::u16(std::uint64_t at) const
{
    require(at, 2);
    return static_cast<std::uint16_t>(bytes_[at] | bytes_[at + 1] << 8);
}

std::uint32_t ByteSource::u32(std::uint64_t at) const
{
    require(at, 4);
    return static_cast<std::uint32_t>(bytes_[at]) | static_cast<std::uint32_t>(bytes_[at + 1]) << 8
           | static_cast<std::uint32_t>(bytes_[at + 2]) << 16 | static_cast<std::uint32_t>(bytes_[at + 3]) << 24;
}

std::int32_t ByteSource::i32(std::uint64_t at) const
{
    return static_cast<std::int32_t>(u32(at));
}

std::span<const std::uint8_t> ByteSource::slice(std::uint64_t at, std::uint64_t length) const
{
    require(at, length);
    return bytes_.subspan(at, length);
}

} // namespace tk::avi::detail
