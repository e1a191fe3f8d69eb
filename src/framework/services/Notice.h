#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** Something that the user should be told, whether or not an editor is open just now. */
struct Notice
{
    enum class Severity
    {
        info,
        warning,
        error,
        critical ///< Never pushed out of a full queue, and shown in a native box if there is no editor.
    };

    /** How often notices with the same key are shown. */
    enum class Policy
    {
        always,
        oncePerInstance,
        oncePerProcess,
        oncePersisted
    };

    Severity severity = Severity::info;
    juce::String key;
    juce::String title;
    juce::String text;
    Policy policy = Policy::always;
};
} // namespace tarvik
