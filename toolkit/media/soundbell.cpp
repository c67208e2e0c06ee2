#include "toolkit/media/soundbell.h"

#include "toolkit/media/runtimelibrary.h"
#include "toolkit/media/soundthemesettings.h"

#include <QCoreApplication>
#include <QtDebug>

#include <canberra.h>

#include <cstdint>

namespace tk {
namespace {

// The one playback of ours that the bell may cut off (libcanberra's playback id).
constexpr std::uint32_t bellId = 1;

} // namespace

// The entry points of libcanberra, loaded at run time so that a system without the
// library still plays its WAV files (and our own tone for the bell).
struct SoundBell::Library {
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_set_driver) setDriver = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_open) open = nullptr;
    decltype(&ca_context_cache) cache = nullptr;
    decltype(&ca_context_play) play = nullptr;
    decltype(&ca_context_cancel) cancel = nullptr;

    static const Library* load()
    {
        RuntimeLibrary canberra("libcanberra.so.0");
        static Library library;
        if (!canberra.bind(library.create, "ca_context_create") || !canberra.bind(library.destroy, "ca_context_destroy")
            || !canberra.bind(library.setDriver, "ca_context_set_driver")
            || !canberra.bind(library.changeProps, "ca_context_change_props")
            || !canberra.bind(library.open, "ca_context_open") || !canberra.bind(library.cache, "ca_context_cache")
            || !canberra.bind(library.play, "ca_context_play") || !canberra.bind(library.cancel, "ca_context_cancel"))
            return nullptr;
        // The bell's functions are used for the rest of the run.
        canberra.keepLoaded();
        return &library;
    }
};

SoundBell& SoundBell::instance()
{
    // Never destroyed: the server connection goes with the process.
    static SoundBell* bell = new SoundBell;
    return *bell;
}

void SoundBell::open()
{
    const std::lock_guard lock(mutex_);
    openLocked();
}

// The user's sound theme and event-sound switch, where the desktop keeps them; without,
// libcanberra's defaults (the freedesktop theme, sounds on).
bool SoundBell::followUserChoices(ca_context* context) const
{
    const std::optional<SoundThemeSettings> chosen = readSoundThemeSettings();
    if (!chosen)
        return true;
    if (!chosen->themeName.empty()
        && library_->changeProps(context, CA_PROP_CANBERRA_XDG_THEME_NAME, chosen->themeName.c_str(), nullptr)
               != CA_SUCCESS)
        return false;
    return library_->changeProps(context, CA_PROP_CANBERRA_ENABLE, chosen->eventSounds ? "1" : "0", nullptr)
           == CA_SUCCESS;
}

bool SoundBell::openLocked()
{
    if (opened_)
        return context_ != nullptr;
    opened_ = true;
    library_ = Library::load();
    if (!library_)
        return false;
    ca_context* context = nullptr;
    if (library_->create(&context) != CA_SUCCESS)
        return false;
    // Qt plays the WAV files through PulseAudio (or PipeWire's PulseAudio server) only;
    // the bell goes the same way.
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    if (library_->setDriver(context, "pulse") != CA_SUCCESS
        || library_->changeProps(context, CA_PROP_APPLICATION_NAME, name.constData(), nullptr) != CA_SUCCESS
        || !followUserChoices(context) || library_->open(context) != CA_SUCCESS) {
        library_->destroy(context);
        return false;
    }
    context_ = context;
    // Ask the server to keep the bell, so that ringing it is one short request. A theme
    // without a bell is found out here, and again at each ring.
    library_->cache(context_, CA_PROP_EVENT_ID, "bell", nullptr);
    return true;
}

SoundBell::Outcome SoundBell::ring()
{
    const std::lock_guard lock(mutex_);
    if (!openLocked())
        return Outcome::Unavailable;
    library_->cancel(context_, bellId);
    switch (library_->play(context_, bellId, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Default sound",
                           CA_PROP_CANBERRA_CACHE_CONTROL, "permanent", nullptr)) {
    case CA_SUCCESS:
        return Outcome::Ringing;
    case CA_ERROR_DISABLED:
        return Outcome::Silenced;
    default:
        return Outcome::Unavailable;
    }
}

void SoundBell::stop()
{
    const std::lock_guard lock(mutex_);
    if (context_)
        library_->cancel(context_, bellId);
}

} // namespace tk
