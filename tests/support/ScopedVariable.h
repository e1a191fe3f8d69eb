#pragma once

#include <juce_core/juce_core.h>

#include <cstdlib>
#include <optional>

namespace test
{
/** Gives an environment variable a value for as long as it exists, then puts back the one it had, or none. */
class ScopedVariable
{
public:
    ScopedVariable (const char* variableName, const juce::String& value) : name (variableName)
    {
        if (const auto* old = std::getenv (name))
            previous = juce::String (old);

        setenv (name, value.toRawUTF8(), 1);
    }

    ~ScopedVariable()
    {
        if (previous.has_value())
            setenv (name, previous->toRawUTF8(), 1);
        else
            unsetenv (name);
    }

    ScopedVariable (const ScopedVariable&) = delete;
    ScopedVariable& operator= (const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<juce::String> previous;
};
} // namespace test
