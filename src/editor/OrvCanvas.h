#pragma once

#include "framework/ui/canvas/CanvasSpec.h"

namespace orv
{
/** The product's canvas: 2430 x 950 artwork pixels at twice the logical size, on black, opening at 0.8 of the logical
    size (972 x 380) and sized between 0.6 and 4 times it. Any thread.
*/
inline tarvik::CanvasSpec makeCanvasSpec() noexcept
{
    return { 2430, 950, 0, 2.0f, 0.8f, 0.6f, 4.0f, juce::Colours::black };
}
} // namespace orv
