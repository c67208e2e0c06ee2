#include "toolkit/soundeffectloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QObject>
#include <QtDebug>

namespace tk {
namespace {

using CreateEffect = QObject* (*)(QObject*);

QString& moduleFolderOverride()
{
    static QString folder;
    return folder;
}

// Resolved once; a module that failed to load is not tried again at every sound.
CreateEffect loadFactory()
{
    static const CreateEffect factory = [] () -> CreateEffect {
        // The library stays loaded for the program's life: the effects it makes do too.
        const QString path = soundModulePath();
        auto* module = new QLibrary(path);
        if (auto create = reinterpret_cast<CreateEffect>(module->resolve("trioCreateSoundEffect")))
            return create;
        qWarning().noquote() << "The sound module" << path << "cannot be loaded, so every sound is the default sound:"
                             << module->errorString();
        delete module;
        return nullptr;
    }();
    return factory;
}

} // namespace

QString soundModulePath()
{
    const QString folder = moduleFolderOverride().isEmpty()
        ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(TRIO_SOUND_MODULE_FOLDER))
        : moduleFolderOverride();
    return QDir::cleanPath(QDir(folder).filePath(QStringLiteral(TRIO_SOUND_MODULE_FILE)));
}

void setSoundModuleFolder(const QString& folder)
{
    moduleFolderOverride() = folder;
}

QObject* createSoundEffect(QObject* parent)
{
    const CreateEffect create = loadFactory();
    return create ? create(parent) : nullptr;
}

} // namespace tk
