/*
 * Binds the three entry points that start, wake and end the sound thread, and keeps them for the
 * rest of the run. The path is worked out when soundModule() is first called, so the folder must
 * be set before. A failure is logged once and remembered as nullptr.
 */
#include "toolkit/media/soundmoduleloader.h"

#include "toolkit/media/runtimelibrary.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QtDebug>

#include <dlfcn.h>

#include <optional>

namespace tk {
namespace {

QString& moduleFolderOverride()
{
    static QString folder;
    return folder;
}

std::optional<SoundModule> loadModule()
{
    const QString path = soundModulePath();
    // dlopen() takes bytes, so the name is put in the file system's encoding first.
    RuntimeLibrary module(QFile::encodeName(path).constData());
    SoundModule entries{};
    if (module.bind(entries.start, "trioSoundStart") && module.bind(entries.wake, "trioSoundWake")
        && module.bind(entries.finish, "trioSoundFinish")) {
        // Its thread runs for the rest of the program.
        module.keepLoaded();
        return entries;
    }
    // dlerror() clears the message it returns, so it is called once and kept; null means no error
    // is pending.
    const char* why = ::dlerror();
    qWarning().noquote() << "The sound module" << path
                         << "cannot be loaded, so every sound rings the X bell:" << (why ? why : "no entry points");
    return std::nullopt;
}

} // namespace

QString soundModulePath()
{
    const QString folder =
        moduleFolderOverride().isEmpty()
            ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TRIO_SOUND_MODULE_FOLDER))
            : moduleFolderOverride();
    return QDir::cleanPath(QDir(folder).filePath(QStringLiteral(TRIO_SOUND_MODULE_FILE)));
}

void setSoundModuleFolder(const QString& folder)
{
    moduleFolderOverride() = folder;
}

const SoundModule* soundModule()
{
    // Resolved once; a module that failed to load is not tried again at every sound.
    static const std::optional<SoundModule> module = loadModule();
    return module ? &*module : nullptr;
}

} // namespace tk
