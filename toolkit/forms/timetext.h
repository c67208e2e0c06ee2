#pragma once
// The time of day as the program's clock writes it.

#include <QLocale>
#include <QString>
#include <QTime>

namespace tk {

// The time in the locale's long time format as a clock shows it in every language:
// hours (0 to 23), minutes and seconds of two digits each in the locale's digits,
// joined by the locale's time separator ("18:04:39", in Finnish "18.04.39").
QString longTimeText(const QTime& time, const QLocale& locale = QLocale::system());

} // namespace tk
