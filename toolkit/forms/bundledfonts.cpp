/*
 * Registers with Qt's font database each file directly inside the resource folder; subfolders are
 * not entered.
 */
#include "toolkit/forms/bundledfonts.h"

#include <QDir>
#include <QFontDatabase>

namespace tk {

void addBundledFonts()
{
    const QDir fonts(QStringLiteral(":/bundled-fonts"));
    for (const QString& name : fonts.entryList(QDir::Files))
        QFontDatabase::addApplicationFont(fonts.filePath(name));
}

} // namespace tk
