/*
 * Turns a file path into decoded samples, kept by path together with the stamp the file had.
 * preload() and choose() both go through current(), which decodes only when the stamp differs.
 * Without a usable sound, choose() falls back to a default made once. Nothing here locks, so one
 * thread must make all the calls.
 */
#include "toolkit/media/soundlibrary.h"

#include "toolkit/media/soundtheme.h"
#include "toolkit/media/soundthemesettings.h"
#include "toolkit/rules/soundtone.h"

namespace tk {

SoundLibrary::SoundLibrary(DefaultSoundMaker makeDefault)
    : makeDefault_(std::move(makeDefault))
{
}

void SoundLibrary::preload(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        current(path, stampSoundFile(path));
}

const Decoded& SoundLibrary::current(const std::string& path, const std::optional<SoundFileStamp>& stamp)
{
    static const Decoded missing{nullptr, DecodeError::Missing};
    if (!stamp) {
        // Forgotten, so a file that comes back is decoded anew even if its stamp is the old one.
        files_.erase(path);
        return missing;
    }
    const auto found = files_.find(path);
    // A failed decoding is kept too: a broken file is not tried again until it changes.
    if (found != files_.end() && found->second.stamp == *stamp)
        return found->second.decoded;
    // Stamped before decoding: a file that changes meanwhile looks changed next time.
    Entry& entry = files_[path];
    entry.stamp = *stamp;
    entry.decoded = decodeSoundFile(path);
    return entry.decoded;
}

std::shared_ptr<const DecodedSound> SoundLibrary::choose(const std::string& path)
{
    const Decoded& decoded = current(path, stampSoundFile(path));
    return decoded.sound ? decoded.sound : defaultSound();
}

std::shared_ptr<const DecodedSound> SoundLibrary::defaultSound()
{
    // The optional tells "not made yet" from "made, but silent": a null sound is remembered as
    // well.
    if (!default_)
        default_ = makeDefault_ ? makeDefault_() : nullptr;
    return *default_;
}

std::shared_ptr<const DecodedSound> desktopDefaultSound()
{
    const std::optional<SoundThemeSettings> chosen = readSoundThemeSettings();
    // Unreadable settings do not mean silence: the search goes on with an empty theme name.
    if (chosen && !chosen->eventSounds)
        return nullptr;
    const ThemeSound bell = findThemeSound(soundThemeFolders(), chosen ? chosen->themeName : std::string(), "bell");
    if (bell.disabled)
        return nullptr;
    if (!bell.file.empty())
        if (Decoded decoded = decodeSoundFile(bell.file.string()); decoded.sound)
            return decoded.sound;
    const ToneShape shape;
    auto tone = std::make_shared<DecodedSound>();
    tone->sampleRate = shape.sampleRate;
    tone->channels = 1;
    tone->samples = synthesiseTone(shape);
    return tone;
}

} // namespace tk
