/*
 * Converts preset ids to text and back; both directions take the prefix from one helper, so they
 * cannot drift apart.
 */
#include "framework/presets/PresetId.h"

namespace tarvik
{
namespace
{
juce::String prefixOf (PresetId::Source source)
{
    return source == PresetId::Source::factory ? "factory:" : "user:";
}
} // namespace

juce::String PresetId::toString() const
{
    return prefixOf (source) + path;
}

PresetId PresetId::fromString (const juce::String& text)
{
    // "user:Bass/Deep" gives the user source and the path "Bass/Deep".
    for (const auto candidate : { Source::factory, Source::user })
        if (const auto prefix = prefixOf (candidate); text.startsWith (prefix))
            return { candidate, text.substring (prefix.length()) };

    return {};
}
} // namespace tarvik
