/*
 * Checks that a function bound by name from a shared library can be called, and that a failed bind
 * leaves the pointer null.
 */
#include "toolkit/media/runtimelibrary.h"

#include <gtest/gtest.h>

#include <cmath>

// The C library's mathematics is there on every system the programs run on.
TEST(RuntimeLibrary, bindsATypedFunctionOfAnOpenLibrary)
{
    tk::RuntimeLibrary maths("libm.so.6");
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(maths.bind(cosine, "cos"));
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
}

TEST(RuntimeLibrary, aMissingLibraryOrFunctionBindsNull)
{
    // Starts at a real function, so a null afterwards shows that bind itself cleared the pointer.
    double (*function)(double) = &std::sqrt;
    tk::RuntimeLibrary missing("libno-such-library-here.so.0");
    EXPECT_FALSE(missing.bind(function, "cos"));
    EXPECT_EQ(function, nullptr);

    function = &std::sqrt;
    tk::RuntimeLibrary maths("libm.so.6");
    EXPECT_FALSE(maths.bind(function, "no_such_function_here"));
    EXPECT_EQ(function, nullptr);
}
