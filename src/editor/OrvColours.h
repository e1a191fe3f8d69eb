#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orv
{
/** The product's gold: its keyboard focus rings, its warnings of a missing file and of a muted input. */
inline const juce::Colour goldAccentColour { 0xffe8c15a };
} // namespace orv
