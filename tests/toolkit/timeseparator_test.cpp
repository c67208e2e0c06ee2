#include "toolkit/rules/timeseparator.h"

#include <gtest/gtest.h>

namespace {

TEST(TimeSeparator, isThePunctuationBetweenHourAndMinuteOrElseAColon)
{
    const struct {
        const char* pattern;
        const char* separator;
    } cases[] = {
        {"HH:mm", ":"},     {"h:mm AP", ":"}, {"AP h:mm", ":"}, // Korean: the mark first
        {"H.mm", "."},                                          // Finnish
        {"H:mm 'ч'.", ":"},                                     // Bulgarian: a word after the time only
        {"HH 'h' mm", ":"},                                     // French (Canada): a quoted word between
        {"H時mm分", ":"},                                       // Japanese long: a word between
        {"HH mm", ":"},                                         // a bare space is no separator
        {"HHmm", ":"},                                          // nothing between
        {"mm:ss", ":"},                                         // no hour
        {"HH", ":"},                                            // no minute
        {"", ":"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::timeSeparator(c.pattern), c.separator) << c.pattern;
}

} // namespace
