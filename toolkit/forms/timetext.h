#pragma once
// The time of day as the program's clock writes it.

#include <QLocale>
#include <QString>
#include <QTime>

namespace tk {

// The time in the locale's long time format as a clock shows it: the hours as the locale
// writes them, minutes and seconds of two digits each, in the locale's digits, joined by
// its time separator, with its AM or PM mark where it keeps a 12-hour clock ("6:04:39 PM"
// in English (US), "18:04:39" in German, "18.04.39" in Finnish).
QString longTimeText(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace tk
