#include "toolkit/media/soundthemesettings.h"

#include "toolkit/media/runtimelibrary.h"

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
    RuntimeLibrary gio("libgio-2.0.so.0");
    // Stays loaded: GIO cannot be unloaded once its types are registered.
    gio.keepLoaded();
    GetDefaultSource defaultSource;
    LookupSchema lookup;
    HasKey hasKey;
    UnrefSchema unrefSchema;
    NewSettings newSettings;
    GetString getString;
    GetBoolean getBoolean;
    Unref unref;
    Free release;
    if (!gio.bind(defaultSource, "g_settings_schema_source_get_default")
        || !gio.bind(lookup, "g_settings_schema_source_lookup") || !gio.bind(hasKey, "g_settings_schema_has_key")
        || !gio.bind(unrefSchema, "g_settings_schema_unref") || !gio.bind(newSettings, "g_settings_new")
        || !gio.bind(getString, "g_settings_get_string") || !gio.bind(getBoolean, "g_settings_get_boolean")
        || !gio.bind(unref, "g_object_unref") || !gio.bind(release, "g_free"))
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
