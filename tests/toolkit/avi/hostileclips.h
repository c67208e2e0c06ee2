// Hostile variants of good clips: each one the reader must refuse with tk::avi::Error.
#pragma once

#include "clipwriter.h"

#include <string>
#include <vector>

namespace tk::avi::testclips {

struct HostileClip {
    std::string name;
    Bytes bytes;
    std::string expectedMessage; // a part of the error's message; empty where any refusal will do
};

std::vector<HostileClip> hostileClips();

} // namespace tk::avi::testclips
