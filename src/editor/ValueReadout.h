#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace orv
{
/** The value shown under a knob, right-aligned, with every digit in a cell as wide as the widest digit so that the
    digits keep their places while the value changes. It takes no clicks and screen readers skip it; the main panel
    places it. Message thread only.
*/
class ValueReadout : public juce::Component
{
public:
    static constexpr int sidePadding = 4;

    ValueReadout();

    /** The text now, and the texts at the parameter's two ends, which with it decide the readout's width. */
    void setText (const juce::String& newText, const juce::StringArray& extremeTexts);
    const juce::String& getText() const noexcept { return text; }

    void setFont (const juce::Font& newFont);
    const juce::Font& getFont() const noexcept { return font; }

    /** The width of the text with each digit counted as the widest digit of the font. */
    static float measureTabular (const juce::Font&, const juce::String&);

    /** The size that fits the widest of the current and the extreme texts, with the side padding, at the origin. */
    juce::Rectangle<int> fitText() const;

    void paint (juce::Graphics&) override;

private:
    juce::String text;
    juce::StringArray samples;
    juce::Font font;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ValueReadout)
};
} // namespace orv
