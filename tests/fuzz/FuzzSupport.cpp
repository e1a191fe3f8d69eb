#include "FuzzSupport.h"

#include <juce_events/juce_events.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace fuzz
{
namespace
{
/** Other threads, such as the image loading pools, may fail an assertion while an input is read. */
std::atomic<bool> readingInput { false };

class AbortOnAssertion final : public juce::Logger
{
    void logMessage (const juce::String& message) override
    {
        std::fprintf (stderr, "%s\n", message.toRawUTF8());

        if (readingInput && message.startsWith ("JUCE Assertion failure"))
            std::abort();
    }
};
} // namespace

InputRun::InputRun()
{
    // Neither is ever deleted, since the process ends without returning to us.
    static auto* const logger = new AbortOnAssertion;
    static auto* const initialiser = []
    {
        juce::Logger::setCurrentLogger (logger);
        return new juce::ScopedJuceInitialiser_GUI;
    }();

    juce::ignoreUnused (initialiser);
    readingInput = true;
}

InputRun::~InputRun()
{
    readingInput = false;
}

void fail (const char* property)
{
    std::fprintf (stderr, "Broken: %s\n", property);
    std::abort();
}
} // namespace fuzz
