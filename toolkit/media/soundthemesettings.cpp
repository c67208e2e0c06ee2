#include "toolkit/media/soundthemesettings.h"

#include <dlfcn.h>

#include <type_traits>

namespace tk {
namespace {

// The few GLib and GIO entry points used here, declared as the libraries define them.
struct GSettings;
struct GSettingsSchema;
struct GSettingsSchemaSource;
using GetDefaultSource = GSettingsSchemaSource* (*)();
using LookupSchema = GSettingsSchema* (*)(GSettingsSchemaSource*, const char*, int);
using HasKey = int (*)(GSettingsSchema*, const char*);
using UnrefSchema = void (*)(GSettingsSchema*);
using NewSettings = GSettings* (*)(const char*);
using GetString = char* (*)(GSettings*, const char*);
using GetBoolean = int (*)(GSettings*, const char*);
using Unref = void (*)(void*);
using Free = void (*)(void*);

constexpr const char* schemaId = "org.gnome.desktop.sound";

} // namespace

std::optional<SoundThemeSettings> readSoundThemeSettings()
{
    // Stays loaded: GIO cannot be unloaded once its types are registered.
    void* gio = ::dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!gio)
        return std::nullopt;
    const auto bind = [gio]<class F>(F& function, const char* name) {
        function = reinterpret_cast<F>(::dlsym(gio, name));
        return function != nullptr;
    };
    GetDefaultSource defaultSource;
    LookupSchema lookup;
    HasKey hasKey;
    UnrefSchema unrefSchema;
    NewSettings newSettings;
    GetString getString;
    GetBoolean getBoolean;
    Unref unref;
    Free release;
    if (!bind(defaultSource, "g_settings_schema_source_get_default") || !bind(lookup, "g_settings_schema_source_lookup")
        || !bind(hasKey, "g_settings_schema_has_key") || !bind(unrefSchema, "g_settings_schema_unref")
        || !bind(newSettings, "g_settings_new") || !bind(getString, "g_settings_get_string")
        || !bind(getBoolean, "g_settings_get_boolean") || !bind(unref, "g_object_unref") || !bind(release, "g_free"))
        return std::nullopt;
    // GSettings aborts the program for a schema or key it does not know: ask first.
    GSettingsSchemaSource* source = defaultSource();
    GSettingsSchema* schema = source ? lookup(source, schemaId, 1) : nullptr;
    if (!schema)
        return std::nullopt;
    const bool complete = hasKey(schema, "theme-name") && hasKey(schema, "event-sounds");
    unrefSchema(schema);
    if (!complete)
        return std::nullopt;
    GSettings* settings = newSettings(schemaId);
    SoundThemeSettings chosen;
    if (char* name = getString(settings, "theme-name")) {
        chosen.themeName = name;
        release(name);
    }
    chosen.eventSounds = getBoolean(settings, "event-sounds") != 0;
    unref(settings);
    return chosen;
}

} // namespace tk
