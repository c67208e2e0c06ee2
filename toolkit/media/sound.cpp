#include "toolkit/media/sound.h"

#include "toolkit/media/soundplayer.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace tk {
namespace {

SoundSink* installedSink = nullptr;

// Waits for the first paint of a window, then has the player load the sounds: loading
// them any earlier would slow the program's start, and the first paint along with it.
class FirstPaintWatcher : public QObject {
public:
    explicit FirstPaintWatcher(const QStringList& fileNames)
        : QObject(QCoreApplication::instance())
        , fileNames_(fileNames)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // After this paint has reached the screen.
            QTimer::singleShot(0, QCoreApplication::instance(),
                               [fileNames = fileNames_] { SoundPlayer::instance().preload(fileNames); });
            deleteLater();
        }
        return false;
    }

private:
    QStringList fileNames_;
};

} // namespace

void preloadSounds(const QStringList& fileNames)
{
    if (!fileNames.isEmpty())
        new FirstPaintWatcher(fileNames);
}

SoundSink* setSoundSink(SoundSink* sink)
{
    SoundSink* previous = installedSink;
    installedSink = sink;
    return previous;
}

void PlaySound(const QString& fileName)
{
    try {
        if (installedSink)
            installedSink->play(fileName);
        else
            SoundPlayer::instance().play(fileName);
    } catch (...) {
        // A sound must never take its handler down with it.
        QApplication::beep();
    }
}

} // namespace tk
