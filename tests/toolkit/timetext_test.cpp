#include "toolkit/forms/timetext.h"

#include <gtest/gtest.h>

namespace {

// Newer CLDR data puts a narrow no-break space before the AM/PM mark where older data had
// a space; either is the language's own.
QString withPlainSpaces(QString text)
{
    return text.replace(QChar(0x202f), QLatin1Char(' '));
}

// The locale's hour (one or two digits, 12 or 24 hours), two-digit minutes and seconds,
// its separator, digits and AM/PM mark in its place. French (Canada) writes its short time
// in words ("18 h 04"), so its clock falls back to the colon.
TEST(LongTimeText, theLocalesHourAndMarkWithTwoDigitMinutesAndSeconds)
{
    const struct {
        const char* locale;
        QTime time;
        const char* text;
    } cases[] = {
        {"en_US", QTime(18, 4, 39), "6:04:39 PM"},
        {"en_US", QTime(9, 5, 7), "9:05:07 AM"},
        {"en_US", QTime(0, 0, 0), "12:00:00 AM"},
        {"de_DE", QTime(18, 4, 39), "18:04:39"},
        {"de_DE", QTime(9, 5, 7), "09:05:07"},
        {"fr_CA", QTime(18, 4, 39), "18:04:39"},
        {"ko_KR", QTime(18, 4, 39), "\uc624\ud6c4 6:04:39"},
        {"ko_KR", QTime(9, 5, 7), "\uc624\uc804 9:05:07"},
        {"ar_EG", QTime(18, 4, 39), "\u0666:\u0660\u0664:\u0663\u0669 \u0645"},
        {"fi_FI", QTime(18, 4, 39), "18.04.39"},
        {"fi_FI", QTime(23, 59, 59), "23.59.59"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(withPlainSpaces(tk::longTimeText(c.time, locale)), QString::fromUtf8(c.text)) << c.locale;
    }
}

} // namespace
