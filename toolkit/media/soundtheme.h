#pragma once
// Finds an event sound of the user's sound theme in the freedesktop sound theme layout:
// <data dir>/sounds/<theme>/<subfolder>/<name>.<oga|ogg|wav>, the data folders from
// XDG_DATA_HOME and XDG_DATA_DIRS, a theme's index.theme naming the themes it inherits
// from, and the "freedesktop" theme last. A file <name>.disabled in a theme silences that
// sound.

#include <filesystem>
#include <string>
#include <vector>

namespace tk {

struct ThemeSound {
    std::filesystem::path file; // empty when no theme has the sound
    bool disabled = false;      // the theme turns this sound off
};

// The folders that hold sound themes, most personal first, from the environment.
std::vector<std::filesystem::path> soundThemeFolders();

ThemeSound findThemeSound(const std::vector<std::filesystem::path>& folders, const std::string& theme,
                          const std::string& name);

} // namespace tk
