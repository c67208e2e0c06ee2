#pragma once
// The application title a program gets when it sets none of its own.

#include <string>

namespace tk {

// The program file's name without its folder, cut at its first full stop, every
// letter after the first in lower case: "/usr/bin/BARNYX.EXE" gives "Barnyx".
std::string defaultTitle(const std::string& programPath);

} // namespace tk
