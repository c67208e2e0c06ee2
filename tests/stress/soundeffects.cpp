/*
 * Looks through the sound effects parented, at whatever depth, to the application object for one
 * whose source is the given file; an effect outside that tree is not found.
 */
#include "tests/stress/soundeffects.h"

#include <QCoreApplication>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>

namespace stress {

bool soundEffectHolds(const QString& path)
{
    const QUrl source = QUrl::fromLocalFile(path);
    const auto effects = QCoreApplication::instance()->findChildren<QSoundEffect*>();
    return std::any_of(effects.begin(), effects.end(),
                       [&](const QSoundEffect* effect) { return effect->source() == source; });
}

} // namespace stress
