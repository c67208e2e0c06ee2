#pragma once
// The user's choices for event sounds, as the desktop keeps them: which sound theme, and
// whether event sounds play at all. Read from GSettings (org.gnome.desktop.sound, shared by
// GNOME and the desktops built on its settings), whose library is opened at run time.

#include <optional>
#include <string>

namespace tk {

struct SoundThemeSettings {
    std::string themeName;
    bool eventSounds = true;
};

// Nothing where the library or the settings are missing.
std::optional<SoundThemeSettings> readSoundThemeSettings();

} // namespace tk
