#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** Names a preset in a project or in the library file. */
struct PresetId
{
    enum class Source
    {
        factory,
        user
    };

    Source source = Source::user;

    /** For an embedded preset, its bank, its category if it has one, and its name, joined with "/". The name may itself
        hold a "/", so don't take the path apart. For a user's preset, its place below the user folder as it is spelt on
        disk, without the extension. Empty for no preset at all.
    */
    juce::String path;

    /** "factory:" or "user:", and then the path. */
    juce::String toString() const;

    /** Any other text than toString() gives is no preset at all. */
    static PresetId fromString (const juce::String&);

    bool operator== (const PresetId&) const = default;
};
} // namespace tarvik
