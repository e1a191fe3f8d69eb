#pragma once

#include "packedassets/PackedAssetSource.h"

#include <juce_graphics/juce_graphics.h>

namespace tarvik::packedassets
{
/** An entry as a JUCE object. A missing entry gives an empty block, an empty string or an invalid image, and so does a
    damaged picture; text that is not UTF-8 is read as Windows-1252. Any thread.
*/
juce::MemoryBlock getMemoryBlock (const PackedAssetSource&, std::string_view name);
juce::String getString (const PackedAssetSource&, std::string_view name);
juce::Image getImage (const PackedAssetSource&, std::string_view name);
} // namespace tarvik::packedassets
