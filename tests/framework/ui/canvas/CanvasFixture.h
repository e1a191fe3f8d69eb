#pragma once

#include "framework/ui/canvas/CanvasEditor.h"
#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <vector>

namespace test
{
using Area = juce::Rectangle<int>;

/** The product's canvas: 2430 x 950 art at twice the logical size, opening at 0.8 of that, between 0.6 and 4. */
inline tarvik::CanvasSpec productCanvas()
{
    return { 2430, 950, 0, 2.0f, 0.8f, 0.6f, 4.0f, juce::Colours::black };
}

inline juce::AudioProcessorValueTreeState::ParameterLayout twoParameters()
{
    juce::AudioProcessorValueTreeState::ParameterLayout layout;
    layout.add (
        std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "drive", 1 }, "Drive", 0.0f, 1.0f, 0.5f));
    layout.add (std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { "mix", 1 }, "Mix", 0.0f, 1.0f, 1.0f));
    return layout;
}

/** Gives the width it is told to and keeps every width it is given. */
struct SizeMemory final : tarvik::CanvasSizeMemory
{
    int restoreWidth (int defaultWidth, int minWidth, int maxWidth, double aspectRatio) override
    {
        restoredWith = { defaultWidth, minWidth, maxWidth };
        restoredRatio = aspectRatio;
        return widthToOpenWith;
    }

    void storeWidth (int width) override { stored.push_back (width); }

    int widthToOpenWith = 972;
    std::vector<int> restoredWith;
    double restoredRatio = 0.0;
    std::vector<int> stored;
};

/** A plain canvas to look at: stripes, a caption and a button at the top right, as a header has. */
struct TestPanel final : juce::Component
{
    TestPanel()
    {
        addAndMakeVisible (settings);
        settings.setBounds (2160, 120, 220, 70);
        addAndMakeVisible (knob);
        knob.setBounds (300, 300, 300, 300);
    }

    void paint (juce::Graphics& g) override
    {
        for (auto x = 0; x < getWidth(); x += 270)
        {
            g.setColour ((x / 270) % 2 == 0 ? juce::Colour (0xff2d4f73) : juce::Colour (0xff6b5a2e));
            g.fillRect (x, 0, 270, getHeight());
        }

        g.setColour (juce::Colours::white);
        g.setFont (tarvik::makeFont (nullptr, 60.0f));
        g.drawText ("Canvas 2430 x 950", getLocalBounds().reduced (40), juce::Justification::bottomLeft);
        g.drawRect (getLocalBounds(), 6);
    }

    juce::TextButton settings { "Settings" };
    juce::Slider knob { juce::Slider::RotaryHorizontalVerticalDrag, juce::Slider::NoTextBox };
};

class TestEditor final : public tarvik::CanvasEditor<tarvik::LookAndFeel>
{
public:
    TestEditor (juce::AudioProcessor& p, tarvik::ParameterMap& map, tarvik::CanvasSizeMemory* memory)
        : CanvasEditor (p, map, productCanvas(), memory)
    {
        getSurface().addAndMakeVisible (panel);
        panel.setBounds (getSurface().getLocalBounds());
        initialiseSize();
    }

    void layoutOverlays() override { ++layouts; }

    /** Resizes as a drag of the window's edges or corner would, through the editor's constrainer. */
    void drag (Area bounds, bool top, bool left, bool bottom, bool right)
    {
        getConstrainer()->setBoundsForComponent (this, bounds, top, left, bottom, right);
    }

    TestPanel panel;
    int layouts = 0;
};
} // namespace test
