#include "toolkit/forms/timetext.h"

#include <gtest/gtest.h>

namespace {

TEST(LongTimeText, isTheLocalesLongTimeWithoutTheTimeZone)
{
    const QTime time(15, 4, 5);
    const struct {
        const char* locale;
        const char* text;
    } cases[] = {
        {"C", "15:04:05"},
        {"de_DE", "15:04:05"},
        {"en_US", "3:04:05 PM"},
        {"es_ES", "15:04:05"},
    };
    for (const auto& c : cases) {
        const QLocale locale(QString::fromLatin1(c.locale));
        ASSERT_TRUE(locale.timeFormat(QLocale::LongFormat).contains(QLatin1Char('t'))) << c.locale;
        EXPECT_EQ(tk::longTimeText(time, locale), QString::fromUtf8(c.text)) << c.locale;
    }
}

} // namespace
