#pragma once

#include <juce_graphics/juce_graphics.h>

namespace orv
{
/** The product's typefaces, made from the font files built into it. Any thread. */

/** Hands the regular and the medium face to the framework, which makes each once and shares it. Idempotent. */
void installEmbeddedFonts();

/** The shared regular face, the product's text face everywhere. */
juce::Typeface::Ptr regularTypeface();

/** The shared medium face: headings, ticked menu items, buttons that stand out. */
juce::Typeface::Ptr strongTypeface();

/** A new typeface of the condensed display face that the value readouts use. */
juce::Typeface::Ptr createDisplayTypeface();
} // namespace orv
