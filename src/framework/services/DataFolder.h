#pragma once

#include <juce_core/juce_core.h>

namespace tarvik
{
/** The maker whose products keep their data where resolveDataFolder() says. */
inline constexpr auto makerFolderName = "Tarvik";

/** Where a Tarvik product keeps its data below the user's application data folder, `base`.

    The first time that a process asks for a folder, whatever the product left under an earlier spelling of the maker's
    name is moved into it. The folder need not exist afterwards. Any thread but the audio thread.
*/
juce::File resolveDataFolder (const juce::File& base, const juce::String& product);
} // namespace tarvik
