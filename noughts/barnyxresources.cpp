#include "noughts/barnyxresources.h"

#include <QtCore/qglobal.h>

void loadBarnyxResources()
{
    static const bool loaded = [] {
        Q_INIT_RESOURCE(barnyx);
        return true;
    }();
    (void)loaded;
}

QIcon programIcon()
{
    loadBarnyxResources();
    QIcon icon(QStringLiteral(":/barnyx/icon.png"));
    icon.addFile(QStringLiteral(":/barnyx/icon-256.png"));
    return icon;
}
