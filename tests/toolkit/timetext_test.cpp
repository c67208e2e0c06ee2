#include "toolkit/forms/timetext.h"

#include <gtest/gtest.h>

namespace {

// Two digits each, the locale's separator and digits, the same 24 hours in every
// language: French (Canada) writes its long time in words ("18 h 04 min 39 s") and
// Korean and English with a 12-hour clock, yet the clock shows neither.
TEST(LongTimeText, twoDigitsEachJoinedByTheLocalesTimeSeparator)
{
    const struct {
        const char* locale;
        QTime time;
        const char* text;
    } cases[] = {
        {"en_US", QTime(18, 4, 39), "18:04:39"},
        {"en_US", QTime(9, 5, 7), "09:05:07"},
        {"de_DE", QTime(18, 4, 39), "18:04:39"},
        {"fr_CA", QTime(18, 4, 39), "18:04:39"},
        {"ko_KR", QTime(18, 4, 39), "18:04:39"},
        {"ko_KR", QTime(0, 0, 0), "00:00:00"},
        {"ar_EG", QTime(18, 4, 39), "\u0661\u0668:\u0660\u0664:\u0663\u0669"},
        {"fi_FI", QTime(18, 4, 39), "18.04.39"},
        {"fi_FI", QTime(23, 59, 59), "23.59.59"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        EXPECT_EQ(tk::longTimeText(c.time, locale), QString::fromUtf8(c.text)) << c.locale;
    }
}

} // namespace
