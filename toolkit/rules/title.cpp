/*
 * Derives a title from a program path by cutting the string alone, without consulting the file
 * system.
 */
#include "toolkit/rules/title.h"

#include <algorithm>
#include <cctype>

namespace tk {

std::string defaultTitle(const std::string& programPath)
{
    const auto folderEnd = programPath.find_last_of("/\\");
    std::string name = folderEnd == std::string::npos ? programPath : programPath.substr(folderEnd + 1);
    // With no full stop, find gives npos and the whole name stays; a name that starts with one
    // becomes empty.
    name = name.substr(0, name.find('.'));
    // Keeps begin() + 1 within an empty name's bounds.
    if (name.size() > 1) {
        std::transform(name.begin() + 1, name.end(), name.begin() + 1,
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    }
    return name;
}

} // namespace tk
