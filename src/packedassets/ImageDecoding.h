#pragma once

#include <juce_graphics/juce_graphics.h>

namespace tarvik::packedassets
{
/** Decodes a picture held in memory: PNG here, through libpng's checked reader, and the other formats through JUCE.
    Damaged or truncated data gives a null image. Any thread: it shares nothing between calls.
*/
juce::Image decodeImage (const void* data, size_t size);
} // namespace tarvik::packedassets
