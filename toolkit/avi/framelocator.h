// Finds the video stream's frame chunks in 'movi' and checks them against 'idx1'.
#pragma once

#include "toolkit/avi/bytesource.h"
#include "toolkit/avi/chunkwalker.h"

#include <optional>
#include <vector>

namespace tk::avi::detail {

// Frames are the stream's "##db" and "##dc" chunks in file order, directly in 'movi' or
// in its 'rec ' lists; every other chunk is skipped. When an 'idx1' index is given, it
// must list exactly these chunks, with offsets counted from the 'movi' list type or, as
// some writers do, from the file's start.
std::vector<Chunk> locateFrames(const ByteSource& source, const Chunk& movi, const std::optional<Chunk>& idx1,
                                int streamNumber);

} // namespace tk::avi::detail
