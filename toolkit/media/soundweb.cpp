// The sound effects in a browser page, through Web Audio. Each file is read from the page's
// file system as on the desktop, its chunks checked, and handed to the browser's own decoder
// (decodeAudioData), which reads every coding a WAV file comes in, off the page's thread;
// the decoded sounds are kept, ready for their clicks. The browser starts no sound before
// the user's first gesture: the page's audio context is made, or woken, by a listener that
// sees every pointer and key press before the program's own handlers do, so that the first
// click's sound is already allowed when the program asks for it.

#include "toolkit/files/regularfile.h"
#include "toolkit/media/sound.h"
#include "toolkit/rules/riffchunks.h"
#include "toolkit/rules/soundrequest.h"
#include "toolkit/rules/soundtone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <emscripten.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

// The page's side. A sound's key is its file's full path. A browser without Web Audio plays
// nothing, and says nothing of it, as a desktop without a sound device.
// clang-format off
EM_JS(void, trioWebSoundStart, (int patienceMs, const std::int16_t* tone, int toneLength, int toneRate), {
    if (Module.trioSound || typeof AudioContext === "undefined")
        return;
    const samples = HEAP16.subarray(tone >> 1, (tone >> 1) + toneLength);
    const toneBuffer = new AudioBuffer({length: toneLength, sampleRate: toneRate, numberOfChannels: 1});
    const toneChannel = toneBuffer.getChannelData(0);
    for (let i = 0; i < toneLength; ++i)
        toneChannel[i] = samples[i] / 32768;
    const sound = {
        context: null,      // the page's audio context, made within the first gesture
        decoder: null,      // decodes before any gesture: an offline context needs none
        sounds: new Map(),  // key: an AudioBuffer, "decoding", or null for a file that cannot play
        playing: null,      // the source a new sound cuts off
        waiting: null,      // {key, askedAt}: the latest sound asked for while its file decoded
        allow() {
            // Within a gesture the browser lets a context start: made here, or woken here
            // after the browser suspended it. A key that is no gesture (Alt alone) waits.
            if (navigator.userActivation && !navigator.userActivation.isActive)
                return;
            if (!sound.context)
                sound.context = new AudioContext();
            if (sound.context.state === "suspended")
                sound.context.resume().catch(() => {});
        },
        startBuffer(buffer) {
            if (!sound.context) {
                // No gesture seen: a page that has had one may still make its context; one
                // that has not would be refused, and the sound is lost to the browser.
                if (!navigator.userActivation || !navigator.userActivation.hasBeenActive)
                    return;
                sound.allow();
            }
            if (sound.playing) {
                try {
                    sound.playing.stop();
                } catch (error) {
                }
                sound.playing.disconnect();
                sound.playing = null;
            }
            const source = sound.context.createBufferSource();
            source.buffer = buffer;
            source.connect(sound.context.destination);
            source.onended = () => {
                if (sound.playing === source)
                    sound.playing = null;
                source.disconnect();
            };
            // At the context's present time; a context still waking plays it as it wakes.
            source.start();
            sound.playing = source;
        },
        play(key) {
            const decoded = sound.sounds.get(key);
            if (decoded === "decoding") {
                sound.waiting = {key, askedAt: performance.now()};
                return;
            }
            sound.waiting = null;
            sound.startBuffer(decoded ? decoded : toneBuffer);
        },
        decoded(key, buffer) {
            sound.sounds.set(key, buffer && buffer.length > 0 ? buffer : null);
            const waiting = sound.waiting;
            if (waiting && waiting.key === key) {
                sound.waiting = null;
                // A sound belongs to its click: one that would come late is dropped.
                if (performance.now() - waiting.askedAt <= patienceMs)
                    sound.play(key);
            }
        },
    };
    Module.trioSound = sound;
    // On the window, in the capture phase: before any element of the page sees the event.
    for (const type of ["pointerdown", "mousedown", "touchend", "keydown", "pointerup", "click"])
        window.addEventListener(type, sound.allow, {capture: true, passive: true});
});

// Hands a file's bytes to the browser's decoder.
EM_JS(void, trioWebSoundDecode, (const char* path, const std::uint8_t* bytes, int size), {
    const sound = Module.trioSound;
    if (!sound)
        return;
    const key = UTF8ToString(path);
    sound.sounds.set(key, "decoding");
    if (!sound.decoder)
        sound.decoder = new OfflineAudioContext(1, 1, 48000);
    sound.decoder.decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer)
        .then((buffer) => sound.decoded(key, buffer), () => sound.decoded(key, null));
});

// Marks a file that cannot play: it sounds the default tone.
EM_JS(void, trioWebSoundRefuse, (const char* path), {
    if (Module.trioSound)
        Module.trioSound.sounds.set(UTF8ToString(path), null);
});

EM_JS(void, trioWebSoundPlay, (const char* path), {
    if (Module.trioSound)
        Module.trioSound.play(UTF8ToString(path));
});
// clang-format on

namespace tk {
namespace {

SoundSink* installedSink = nullptr;

// A sound effect lasts seconds: a larger file is refused from its size alone.
constexpr std::uint64_t maxSoundFileBytes = 64ull << 20;

// The page's side, set up once, and the files already handed to it.
class WebSound {
public:
    static WebSound& instance()
    {
        static WebSound sound;
        return sound;
    }

    void load(const std::string& path)
    {
        if (!loaded_.insert(path).second)
            return;
        const FileBytes file = readRegularFile(path, maxSoundFileBytes);
        const RiffLayout layout = file.problem == FileProblem::None ? checkRiffLayout(file.bytes) : RiffLayout::Broken;
        // A file cut short is broken, as on the desktop: not played in part, which the
        // browser's decoder would do with it.
        if (file.bytes.empty() || layout == RiffLayout::Truncated || layout == RiffLayout::Broken)
            trioWebSoundRefuse(path.c_str());
        else
            trioWebSoundDecode(path.c_str(), file.bytes.data(), static_cast<int>(file.bytes.size()));
    }

    void play(const std::string& path)
    {
        load(path);
        trioWebSoundPlay(path.c_str());
    }

private:
    WebSound()
    {
        const ToneShape shape;
        const std::vector<std::int16_t> tone = synthesiseTone(shape);
        trioWebSoundStart(static_cast<int>(soundPatience.count()), tone.data(), static_cast<int>(tone.size()),
                          shape.sampleRate);
    }

    std::set<std::string> loaded_;
};

std::string fullPath(const QString& fileName)
{
    return QFile::encodeName(QDir::current().absoluteFilePath(fileName)).toStdString();
}

} // namespace

SoundSink* setSoundSink(SoundSink* sink)
{
    SoundSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void preloadSounds(const QStringList& fileNames)
{
    WebSound::instance();
    // Once the event loop runs: reading the few files and handing them over takes
    // milliseconds, and the browser decodes them on a thread of its own.
    QTimer::singleShot(0, QCoreApplication::instance(), [fileNames] {
        for (const QString& name : fileNames)
            WebSound::instance().load(fullPath(name));
    });
}

void PlaySound(const QString& fileName)
{
    try {
        if (installedSink) {
            installedSink->play(fileName);
            return;
        }
        WebSound::instance().play(fullPath(fileName));
    } catch (...) {
        // A sound must never take its handler down with it; the page has no other sound.
    }
}

} // namespace tk
