#pragma once

namespace tarvik
{
/** What a slider tells the look and feel about how to draw it, beyond what every slider has. A slider class that
    derives from this as well as from juce::Slider is drawn by it; any other slider is drawn plainly. Message thread.
*/
struct SliderDrawingOptions
{
    virtual ~SliderDrawingOptions() = default;

    /** The proportion of the range from which a rotary slider's value arc starts; below 0, from the start. */
    float origin = -1.0f;

    /** Draws the slider mirrored: its value grows from the far end. */
    bool reversed = false;
};
} // namespace tarvik
