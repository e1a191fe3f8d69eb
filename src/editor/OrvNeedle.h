#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** The VU meter's needle: a picture of it that slides sideways, without turning, from its place at rest (level 0)
    to its place at full scale (level 1). Places are in the coordinates of the meter's art, designWidth wide, and scale
    with the component's width. It takes no clicks and screen readers skip it. Message thread only.
*/
class OrvNeedle : public juce::Component
{
public:
    /** restX and fullX are the needle picture's left edge at rest and at full scale. */
    OrvNeedle (juce::Image needleImage, float designWidth, float restX, float fullX);

    /** Moves the needle, 0 at rest and 1 at full scale; the level is held to that span when drawn. */
    void setLevel (float newLevel);
    float getLevel() const noexcept { return level; }

    /** Where the needle's left edge is drawn, in the component's pixels. */
    float getNeedleX() const;

    /** The strip that the needle covers at its level, in the component's pixels, with a margin for its edges. */
    juce::Rectangle<int> getNeedleStrip() const;

    void paint (juce::Graphics&) override;

    const juce::Image needleImage;
    const float designWidth;
    const float restX;
    const float fullX;

private:
    float level = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvNeedle)
};
} // namespace orv
