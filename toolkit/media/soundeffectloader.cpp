/*
 * Resolves four C entry points from one shared library and hands them out as a table of function
 * pointers. The first soundModule() call runs loadModule() and keeps its outcome, success or
 * failure, so a folder given to setSoundModuleFolder() counts only before that call.
 * createSoundEffect() goes through the same table.
 */
#include "toolkit/media/soundeffectloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QObject>
#include <QtDebug>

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
    // The library stays loaded for the program's life: the effects it makes do too.
    const QString path = soundModulePath();
    auto* module = new QLibrary(path);
    const auto bind = [module](auto& function, const char* name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(module->resolve(name));
        return function != nullptr;
    };
    SoundModule entries{};
    // All or nothing: one missing name fails the load, so callers need not check single pointers.
    if (bind(entries.createEffect, "trioCreateSoundEffect") && bind(entries.prepare, "trioPrepareSound")
        && bind(entries.playDefaultSound, "trioPlayDefaultSound")
        && bind(entries.stopDefaultSound, "trioStopDefaultSound"))
        return entries;
    qWarning().noquote() << "The sound module" << path
                         << "cannot be loaded, so every sound is the default sound:" << module->errorString();
    delete module;
    return std::nullopt;
}

} // namespace

QString soundModulePath()
{
    // filePath() leaves an absolute name as it is and cleanPath() folds the dots: from
    // /opt/app/bin, a folder ../lib gives /opt/app/lib.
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

QObject* createSoundEffect(QObject* parent)
{
    const SoundModule* module = soundModule();
    return module ? module->createEffect(parent) : nullptr;
}

} // namespace tk
