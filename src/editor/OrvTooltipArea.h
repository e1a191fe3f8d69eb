#pragma once

#include "framework/ui/widgets/TooltipArea.h"

namespace orv
{
/** The main panel's help text: wrapped to the area's width and centred on the height of two lines, so a one-line text
    sits where the first line of a two-line text does and nothing jumps when the line count changes. It may draw beyond
    its bounds. Message thread only.
*/
class OrvTooltipArea : public tarvik::TooltipArea
{
public:
    OrvTooltipArea();

    void setFont (const juce::Font& newFont);
    void setTextColour (juce::Colour newColour);
    void setJustification (juce::Justification newJustification);

    /** Added between lines, in pixels; negative draws them closer. */
    void setLineSpacing (float newLineSpacing);

    const juce::Font& getFont() const noexcept { return font; }

    /** Where the text is drawn: the full width, as high as its lines, at the top of a two-line block that is centred
        in the area (never above its top).
    */
    juce::Rectangle<float> getTextBounds() const;

    void paint (juce::Graphics&) override;

private:
    juce::TextLayout layOut (const juce::String& words) const;
    juce::Rectangle<float> boundsFor (const juce::TextLayout&) const;

    juce::Font font;
    juce::Colour colour { 0xff222222 };
    juce::Justification justification { juce::Justification::centredLeft };
    float lineSpacing = 0.0f;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OrvTooltipArea)
};
} // namespace orv
