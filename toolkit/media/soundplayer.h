#pragma once
// The real sound player behind PlaySound. It keeps one ready sound effect per file: the
// files a program names are loaded ahead, after its first paint, most of the work away
// from the user-interface thread (preload), so that the first sound is as prompt as the
// next and a change of sound needs no loading. Every file is checked again when it is
// played: a file that is gone or unplayable sounds the desktop's default sound, and one
// that changed since it was loaded is loaded anew, never played stale.

#include "toolkit/media/sound.h"
#include "toolkit/rules/soundfilestamp.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class QObject;

namespace tk {

class SoundPlayer : public SoundSink {
public:
    static SoundPlayer& instance();

    void play(const QString& fileName) override;

    // Starts loading the sound module and an effect for each file, on a thread of its
    // own; returns at once. A sound asked for meanwhile plays when that is done.
    void preload(const QStringList& fileNames);
    bool preloading() const { return preloading_; }

    // Whether the file, looked up as play() looks it up, would be handed to the effect.
    static bool isPlayable(const QString& path);
    static QString resolve(const QString& fileName);

    // The effect that holds the file (an absolute path) ready; nullptr if none does.
    QObject* readyEffect(const QString& path) const;

private:
    struct Loaded {
        QPointer<QObject> effect;
        SoundFileStamp stamp;
    };
    struct Checked {
        QString path;
        std::optional<SoundFileStamp> stamp; // nothing for a file that cannot be played
    };
    static Checked check(const QString& path);

    void finishPreload(const std::vector<Checked>& files);
    QObject* load(const QString& path, const SoundFileStamp& stamp);
    void cutOff();
    void soundDefault();

    // Owned by the application object, so they go before the audio system does.
    std::map<QString, Loaded> effects_;
    QPointer<QObject> playing_;
    bool preloading_ = false;
    std::optional<QString> asked_; // the latest sound asked for while preloading
    unsigned loads_ = 0;
};

} // namespace tk
