#include "toolkit/media/soundplayer.h"

#include "toolkit/media/soundeffectloader.h"
#include "toolkit/rules/wavheader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QUrl>
#include <QVariant>

#include <memory>

namespace tk {
namespace {

// QSoundEffect::Status::Error: the effect could not decode its file.
constexpr int effectStatusError = 3;

} // namespace

SoundPlayer& SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

QString SoundPlayer::resolve(const QString& fileName)
{
    return QDir::current().absoluteFilePath(fileName);
}

bool SoundPlayer::isPlayable(const QString& path)
{
    // Only a regular file: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(static_cast<qint64>(wavHeadBytes));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                              static_cast<std::size_t>(head.size()));
    return checkWav(bytes, static_cast<std::uint64_t>(file.size())) == WavCheck::Playable;
}

SoundPlayer::Checked SoundPlayer::check(const QString& path)
{
    // Stamped before the check: a file that changes during it looks changed at play time.
    const std::optional<SoundFileStamp> stamp = stampSoundFile(QFile::encodeName(path).toStdString());
    return {path, stamp && isPlayable(path) ? stamp : std::nullopt};
}

void SoundPlayer::preload(const QStringList& fileNames)
{
    if (preloading_ || fileNames.isEmpty())
        return;
    preloading_ = true;
    QStringList paths;
    for (const QString& name : fileNames)
        paths.append(resolve(name));
    auto checked = std::make_shared<std::vector<Checked>>();
    // Loading the module maps Qt Multimedia and its libraries, and preparing it connects
    // to the sound server: together the better part of the first sound's delay.
    QThread* loader = QThread::create([paths, checked] {
        if (const SoundModule* module = soundModule())
            module->prepare();
        for (const QString& path : paths)
            checked->push_back(check(path));
    });
    QObject::connect(loader, &QThread::finished, QCoreApplication::instance(), [this, loader, checked] {
        loader->deleteLater();
        finishPreload(*checked);
    });
    loader->start();
}

void SoundPlayer::finishPreload(const std::vector<Checked>& files)
{
    for (const Checked& file : files)
        if (file.stamp && !readyEffect(file.path))
            load(file.path, *file.stamp);
    preloading_ = false;
    if (asked_)
        play(*std::exchange(asked_, std::nullopt));
}

QObject* SoundPlayer::readyEffect(const QString& path) const
{
    const auto found = effects_.find(path);
    return found == effects_.end() ? nullptr : found->second.effect.data();
}

QObject* SoundPlayer::load(const QString& path, const SoundFileStamp& stamp)
{
    Loaded& loaded = effects_[path];
    delete loaded.effect.data();
    loaded.effect = createSoundEffect(QCoreApplication::instance());
    loaded.stamp = stamp;
    if (!loaded.effect)
        return nullptr;
    // Qt keeps decoded files by their URL for the program's life: a file loaded anew
    // gets a URL of its own, or Qt would hand back what it read the last time.
    QUrl source = QUrl::fromLocalFile(path);
    source.setQuery(QStringLiteral("load=%1").arg(++loads_));
    // The effect decodes in the background and plays, if asked, once it has.
    loaded.effect->setProperty("source", source);
    return loaded.effect;
}

void SoundPlayer::cutOff()
{
    if (playing_)
        QMetaObject::invokeMethod(playing_, "stop");
    playing_ = nullptr;
    if (const SoundModule* module = soundModule())
        module->stopDefaultSound();
}

void SoundPlayer::soundDefault()
{
    const SoundModule* module = soundModule();
    if (!module || !module->playDefaultSound())
        QApplication::beep();
}

void SoundPlayer::play(const QString& fileName)
{
    if (preloading_) {
        asked_ = fileName;
        return;
    }
    cutOff();
    const QString path = resolve(fileName);
    const Checked file = check(path);
    if (!file.stamp) {
        soundDefault();
        return;
    }
    const auto found = effects_.find(path);
    QObject* effect = found != effects_.end() && found->second.effect && found->second.stamp == *file.stamp
                          ? found->second.effect.data()
                          : load(path, *file.stamp);
    if (!effect || effect->property("status").toInt() == effectStatusError) {
        soundDefault();
        return;
    }
    QMetaObject::invokeMethod(effect, "play");
    playing_ = effect;
}

} // namespace tk
