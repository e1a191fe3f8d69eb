#pragma once

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace TarvikLabs::UILoading::test
{
/** Records what is written to the log while it exists, and puts the logger it replaced back afterwards. A failed
    assertion still fails the test.
*/
class LogCapture : private juce::Logger
{
public:
    LogCapture() : previous (juce::Logger::getCurrentLogger()) { juce::Logger::setCurrentLogger (this); }
    ~LogCapture() override { juce::Logger::setCurrentLogger (previous); }

    juce::StringArray lines;

private:
    void logMessage (const juce::String& message) override
    {
        if (message.startsWith ("JUCE Assertion failure"))
            ADD_FAILURE() << message;

        lines.add (message);
    }

    juce::Logger* previous;
};
} // namespace TarvikLabs::UILoading::test
