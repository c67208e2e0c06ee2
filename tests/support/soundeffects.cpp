#include "tests/support/soundeffects.h"

#include <QCoreApplication>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace tk::test {

QList<QObject*> soundEffects()
{
    QList<QObject*> effects = QCoreApplication::instance()->children();
    effects.removeIf([](const QObject* child) { return !child->inherits("QSoundEffect"); });
    return effects;
}

bool soundEffectHolds(const QString& path)
{
    const QUrl source = QUrl::fromLocalFile(path);
    const QList<QObject*> effects = soundEffects();
    // The player tells each loading of a file apart by a query on its URL.
    return std::any_of(effects.begin(), effects.end(), [&](const QObject* effect) {
        return effect->property("source").toUrl().adjusted(QUrl::RemoveQuery) == source;
    });
}

} // namespace tk::test
