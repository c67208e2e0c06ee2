#include "toolkit/rules/clockpattern.h"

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

// The clock keeps the language's hour and AM/PM mark and adds seconds; whatever else the
// short pattern says is left out, and words between the fields give the plain 24-hour clock.
TEST(ClockPattern, keepsTheHourAndTheMarkAndAddsSeconds)
{
    const struct {
        const char* shortPattern;
        const char* clock;
    } cases[] = {
        {"h:mm AP", "h':'mm':'ss AP"},           // English (US)
        {"h:mm\u202fAP", "h':'mm':'ss\u202fAP"}, // the same, with CLDR's narrow space
        {"AP h:mm", "AP h':'mm':'ss"},           // Korean: the mark first
        {"APh:mm", "APh':'mm':'ss"},             // no space between
        {"Bh:mm", "APh':'mm':'ss"},              // a day period Qt cannot write
        {"h:mm a", "h':'mm':'ss a"},             // a lower-case mark
        {"HH:mm", "HH':'mm':'ss"},               // German
        {"H.mm", "H'.'mm'.'ss"},                 // Finnish
        {"HH 'h' mm", "HH':'mm':'ss"},           // French (Canada): words between
        {"H:mm 'ч'.", "H':'mm':'ss"},            // Bulgarian: a word after the time
        {"t HH:mm", "HH':'mm':'ss"},             // a time zone first
        {"h:mm AP t", "h':'mm':'ss AP"},         // a time zone after the mark
        {"h:mm 'Uhr' AP", "h':'mm':'ss AP"},     // a word before the mark
        {"HHmm", "HH':'mm':'ss"},                // nothing between
        {"", "HH':'mm':'ss"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tk::clockPattern(c.shortPattern), c.clock) << c.shortPattern;
}

} // namespace
