#include "toolkit/forms/timetext.h"

#include "toolkit/rules/timeseparator.h"

namespace tk {

QString longTimeText(const QTime& time, const QLocale& locale)
{
    // The short format names the separator where the long one may spell out words
    // ("HH 'h' mm 'min' ss 's'").
    const std::string separator = timeSeparator(locale.timeFormat(QLocale::ShortFormat).toStdString());
    // Quoted, so that no separator is read as a pattern letter.
    const QString quoted = QLatin1Char('\'') + QString::fromStdString(separator) + QLatin1Char('\'');
    return locale.toString(time, QStringLiteral("HH") + quoted + QStringLiteral("mm") + quoted + QStringLiteral("ss"));
}

} // namespace tk
