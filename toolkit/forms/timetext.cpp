#include "toolkit/forms/timetext.h"

#include "toolkit/rules/clockpattern.h"

namespace tk {

QString longTimeText(const QTime& time, const QLocale& locale)
{
    // The short format names the separator and the AM/PM mark where the long one may spell
    // out words ("HH 'h' mm 'min' ss 's'") and a time zone.
    const std::string pattern = clockPattern(locale.timeFormat(QLocale::ShortFormat).toStdString());
    return locale.toString(time, QString::fromStdString(pattern));
}

} // namespace tk
