// The entry point of every test executable that uses JUCE. The main thread is the message thread.

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <cstdlib>
#include <iostream>

namespace
{
/** JUCE only logs a failed assertion or a leaked object. This turns either into a failure. */
class AssertionTrap final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        std::cerr << message << std::endl;

        if (! message.startsWith ("JUCE Assertion failure"))
            return;

        if (testsAreOver)
            std::_Exit (EXIT_FAILURE);

        ADD_FAILURE() << message;
    }

public:
    std::atomic<bool> testsAreOver { false };
};
} // namespace

int main (int argc, char** argv)
{
    // Never deleted: leaks are reported by static destructors, after main has returned.
    auto* const trap = new AssertionTrap;
    juce::Logger::setCurrentLogger (trap);

    testing::InitGoogleTest (&argc, argv);

    const juce::ScopedJuceInitialiser_GUI juceInitialiser;
    const auto result = RUN_ALL_TESTS();
    trap->testsAreOver = true;
    return result;
}
