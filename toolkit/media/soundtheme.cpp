/*
 * Searches theme folders on disk for the file of a named event sound. soundThemeFolders() gives
 * the base folders in order of preference; findThemeSound() then lists the theme and its
 * ancestors, and looks through each one's subfolders until a sound or a .disabled marker turns up.
 * Nothing is cached, so each search reads the index files again.
 */
#include "toolkit/media/soundtheme.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace tk {
namespace {

namespace fs = std::filesystem;

// Trims the items and drops blank ones: "a, ,b" gives "a" and "b".
std::vector<std::string> splitList(const std::string& text, char separator)
{
    std::vector<std::string> items;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, separator);) {
        const auto first = item.find_first_not_of(" \t");
        const auto last = item.find_last_not_of(" \t\r");
        if (first != std::string::npos)
            items.push_back(item.substr(first, last - first + 1));
    }
    return items;
}

// The value of a key in the [Sound Theme] group of an index.theme file; empty if none.
std::string themeKey(const fs::path& index, const std::string& key)
{
    std::ifstream in(index);
    bool inGroup = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty() && line.front() == '[') {
            inGroup = line == "[Sound Theme]";
            continue;
        }
        // The "=" is part of the match, so a longer key that begins with the same letters is not
        // taken for this one.
        if (inGroup && line.rfind(key + "=", 0) == 0)
            return line.substr(key.size() + 1);
    }
    return {};
}

// Where a theme keeps its sounds: the folders its index names, stereo first (the output
// profile every desktop has), then the theme's own folder.
std::vector<fs::path> themeSubfolders(const std::vector<fs::path>& folders, const std::string& theme)
{
    // Every base folder that has the theme adds its subfolders, so a personal copy can hold a few
    // sounds and leave the others to the system's copy.
    std::vector<fs::path> found;
    for (const fs::path& folder : folders) {
        const fs::path root = folder / theme;
        std::error_code error;
        if (!fs::is_directory(root, error))
            continue;
        std::vector<std::string> names = splitList(themeKey(root / "index.theme", "Directories"), ',');
        // Stable, so the other folders keep the index's order: "surround,stereo,mono" becomes
        // stereo, surround, mono.
        std::stable_partition(names.begin(), names.end(), [](const std::string& n) { return n == "stereo"; });
        if (names.empty())
            names.push_back("stereo");
        for (const std::string& name : names)
            found.push_back(root / name);
        found.push_back(root);
    }
    return found;
}

std::vector<std::string> inheritedThemes(const std::vector<fs::path>& folders, const std::string& theme)
{
    // Unlike the subfolders, parents come from the first index found alone, even if it names none.
    for (const fs::path& folder : folders) {
        const fs::path index = folder / theme / "index.theme";
        std::error_code error;
        if (fs::is_regular_file(index, error))
            return splitList(themeKey(index, "Inherits"), ',');
    }
    return {};
}

} // namespace

std::vector<fs::path> soundThemeFolders()
{
    std::vector<fs::path> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A variable set to nothing counts as unset, here and for XDG_DATA_DIRS below.
    if (dataHome && *dataHome)
        folders.emplace_back(fs::path(dataHome) / "sounds");
    else if (home && *home)
        folders.emplace_back(fs::path(home) / ".local/share/sounds");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    for (const std::string& dir : splitList(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share", ':'))
        folders.emplace_back(fs::path(dir) / "sounds");
    return folders;
}

ThemeSound findThemeSound(const std::vector<fs::path>& folders, const std::string& theme, const std::string& name)
{
    // Breadth-first along the inheritance, each theme once (an index may name a cycle),
    // and the freedesktop theme, every theme's fallback, last.
    std::vector<std::string> order{theme.empty() ? std::string("freedesktop") : theme};
    std::set<std::string> seen(order.begin(), order.end());
    // The list grows while it is walked, hence the index: push_back() would invalidate iterators.
    // If A inherits B and C, and B inherits D, the order is A, B, C, D.
    for (std::size_t i = 0; i < order.size(); ++i)
        for (const std::string& parent : inheritedThemes(folders, order[i]))
            if (seen.insert(parent).second)
                order.push_back(parent);
    // A theme that names freedesktop as a parent has already given it a place, which it keeps.
    if (seen.insert("freedesktop").second)
        order.push_back("freedesktop");
    for (const std::string& each : order) {
        for (const fs::path& subfolder : themeSubfolders(folders, each)) {
            std::error_code error;
            // Checked before the sound files of the same subfolder, and it ends the whole search:
            // parent themes cannot bring the sound back. A file in an earlier subfolder still
            // wins.
            if (fs::exists(subfolder / (name + ".disabled"), error))
                return {{}, true};
            for (const char* suffix : {".oga", ".ogg", ".wav"}) {
                const fs::path file = subfolder / (name + suffix);
                if (fs::is_regular_file(file, error))
                    return {file, false};
            }
        }
    }
    return {};
}

} // namespace tk
