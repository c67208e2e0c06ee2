#include "toolkit/media/soundplayer.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <vector>

namespace tk {
namespace {

// How long quitting gives the sound thread to end; it never takes longer than a loop
// iteration unless something beyond our control holds it.
constexpr int finishPatienceMs = 300;

void ringXBell()
{
    // The X bell belongs to the user-interface thread.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QApplication::beep(); }, Qt::QueuedConnection);
}

} // namespace

SoundPlayer& SoundPlayer::instance()
{
    static SoundPlayer player;
    return player;
}

SoundPlayer::~SoundPlayer()
{
    finish();
}

QString SoundPlayer::resolve(const QString& fileName)
{
    return QDir::current().absoluteFilePath(fileName);
}

const SoundModule* SoundPlayer::module()
{
    const std::lock_guard lock(mutex_);
    return module_;
}

void SoundPlayer::preload(const QStringList& fileNames)
{
    const std::lock_guard lock(mutex_);
    if (!loader_.joinable() && !finished_)
        startLoading(fileNames);
}

void SoundPlayer::startLoading(const QStringList& fileNames)
{
    std::vector<std::string> paths;
    for (const QString& name : fileNames)
        paths.push_back(QFile::encodeName(resolve(name)).toStdString());
    const std::string applicationName = QCoreApplication::applicationName().toStdString();
    // Loading the module maps libpulse and libsndfile: the better part of the first sound's
    // delay, kept off the user-interface thread.
    loader_ = std::thread([this, paths, applicationName] {
        const SoundModule* module = soundModule();
        std::vector<const char*> names;
        for (const std::string& path : paths)
            names.push_back(path.c_str());
        if (module && !module->start(applicationName.c_str(), names.data(), names.size(), &pending_))
            module = nullptr;
        {
            const std::lock_guard lock(mutex_);
            module_ = module;
            loaded_ = true;
        }
        if (module)
            module->wake();
        else if (pending_.take())
            ringXBell();
    });
    if (QCoreApplication* application = QCoreApplication::instance())
        QObject::connect(application, &QCoreApplication::aboutToQuit, application, [this] { finish(); });
}

void SoundPlayer::play(const QString& fileName)
{
    SoundRequest request{QFile::encodeName(resolve(fileName)).toStdString(), SoundClock::now()};
    const SoundModule* module = nullptr;
    {
        const std::lock_guard lock(mutex_);
        if (finished_)
            return;
        if (loaded_ && !module_) {
            ringXBell();
            return;
        }
        // Put before loading is seen to end: the loader wakes the thread for it.
        pending_.put(std::move(request));
        if (!loaded_) {
            if (!loader_.joinable())
                startLoading({});
            return;
        }
        module = module_;
    }
    module->wake();
}

void SoundPlayer::finish()
{
    std::thread loader;
    {
        const std::lock_guard lock(mutex_);
        if (finished_)
            return;
        finished_ = true;
        loader = std::move(loader_);
    }
    // Loading is quick and bounded (a library to map, a thread to start).
    if (loader.joinable())
        loader.join();
    if (const SoundModule* module = this->module())
        module->finish(finishPatienceMs);
}

} // namespace tk
