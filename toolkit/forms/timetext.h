#pragma once
// The time of day as the desktop's clock writes it.

#include <QLocale>
#include <QString>
#include <QTime>

namespace tk {

// The time in the locale's long time format, without the time zone that Qt's long
// format carries and the desktop's long time leaves out.
QString longTimeText(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace tk
