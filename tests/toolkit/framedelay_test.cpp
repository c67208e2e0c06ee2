/*
 * Runs frameDelayMs over a table: hundredths times ten, held within 50 and 10000, so 4 gives 50
 * instead of 40 and INT_MAX must not overflow.
 */
#include "toolkit/rules/framedelay.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(FrameDelay, isHundredthsTimesTenHeldWithin50And10000Ms)
{
    const struct {
        int hundredths;
        int ms;
    } cases[] = {{10, 100},     {20, 200},     {5, 50},        {4, 50},          {0, 50},      {-3, 50},
                 {1000, 10000}, {1001, 10000}, {65535, 10000}, {INT_MAX, 10000}, {INT_MIN, 50}};
    for (const auto& c : cases)
        EXPECT_EQ(tk::frameDelayMs(c.hundredths), c.ms) << c.hundredths << " hundredths";
}

} // namespace
