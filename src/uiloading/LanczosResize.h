#pragma once

#include <juce_graphics/juce_graphics.h>

namespace TarvikLabs::ImageResampler
{
/** Resizes an ARGB, RGB or single-channel image to exactly width x height with a separable Lanczos filter (a = 3),
    widened when shrinking so that it also smooths. ARGB is filtered premultiplied, as stored, and every result is
    clamped to a valid pixel. Any other format, a null source or an empty size gives a null image; the source is left
    as it is. Any thread: it reads only the source and writes a new software image.
*/
juce::Image applyLanczosResize (const juce::Image& source, int width, int height);
} // namespace TarvikLabs::ImageResampler
