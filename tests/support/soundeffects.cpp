#include "tests/stress/soundeffects.h"

#include <QCoreApplication>
#include <QUrl>
#include <QVariant>

#include <algorithm>

namespace stress {

bool soundEffectHolds(const QString& path)
{
    const QUrl source = QUrl::fromLocalFile(path);
    const auto children = QCoreApplication::instance()->children();
    return std::any_of(children.begin(), children.end(), [&](const QObject* child) {
        return child->inherits("QSoundEffect") && child->property("source").toUrl() == source;
    });
}

} // namespace stress
