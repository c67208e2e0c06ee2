/*
 * Registers the resources on the first call; the static local makes later calls do nothing.
 */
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
