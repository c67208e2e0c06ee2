#include "toolkit/forms/timetext.h"

#include <QRegularExpression>

namespace tk {

QString longTimeText(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    // Some locales put the zone in brackets ("H:mm:ss (t)"): they go with it.
    format.remove(QRegularExpression(QStringLiteral("\\s*(\\(t+\\)|\\bt+\\b)\\s*")));
    return locale.toString(time, format.trimmed());
}

} // namespace tk
