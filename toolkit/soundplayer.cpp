/*
 * Plays a file by name through a single sound effect, which is made on demand and reused, and
 * beeps when that cannot be done. play() turns the name into a full path, silences the current
 * sound, has isPlayable() check the file's header, and only then creates or reuses the effect. The
 * effect is driven by property and method names, so this code needs no multimedia header.
 */
#include "toolkit/soundplayer.h"

#include "toolkit/soundeffectloader.h"
#include "toolkit/wavheader.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QVariant>

namespace tk {

SoundPlayer& SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

QString SoundPlayer::resolve(const QString& fileName)
{
    // An absolute name comes back unchanged.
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
    // Reads the head only; checkWav gets the full length separately, to test chunk sizes against
    // it.
    const QByteArray head = file.read(static_cast<qint64>(wavHeadBytes));
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(head.constData()),
                                              static_cast<std::size_t>(head.size()));
    return checkWav(bytes, static_cast<std::uint64_t>(file.size())) == WavCheck::Playable;
}

void SoundPlayer::play(const QString& fileName)
{
    const QString path = resolve(fileName);
    // Comes before the check, so that a bad file also cuts off the previous sound.
    if (effect_)
        QMetaObject::invokeMethod(effect_, "stop");
    if (!isPlayable(path)) {
        QApplication::beep();
        return;
    }
    // The pointer is also null after a failed creation, so each later call asks the loader again.
    if (!effect_)
        effect_ = createSoundEffect(QCoreApplication::instance());
    if (!effect_) {
        QApplication::beep();
        return;
    }
    const QUrl source = QUrl::fromLocalFile(path);
    // Repeating the same file leaves the source as it is and just plays again.
    if (effect_->property("source").toUrl() != source)
        effect_->setProperty("source", source);
    // The effect loads in the background and starts once loaded; nobody waits for it.
    QMetaObject::invokeMethod(effect_, "play");
}

} // namespace tk
