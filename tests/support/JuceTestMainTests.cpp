/*
 * Proves that a failed JUCE assertion reaches GoogleTest as a non-fatal failure.
 */
#include <gtest/gtest-spi.h>
#include <juce_core/juce_core.h>

TEST (TestHarness, AFailedAssertionFailsTheTest)
{
#if JUCE_DEBUG
    EXPECT_NONFATAL_FAILURE (jassertfalse, "JUCE Assertion failure");
#else
    GTEST_SKIP() << "Assertions are compiled out";
#endif
}
