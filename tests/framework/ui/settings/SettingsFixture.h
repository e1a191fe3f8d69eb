#pragma once

#include "../dialogs/DialogFixture.h"

#include "framework/ui/dialogs/DialogLayer.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <string_view>

namespace test
{
/** The plainest instance there is, for a report to describe. */
class BareProcessor : public juce::AudioProcessor
{
public:
    const juce::String getName() const override { return "Bare"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

/** The maker's word mark, as the product hands it in. */
std::string_view wordMark();

/** The overlays that the component holds, lowest first. */
std::vector<tarvik::DialogOverlay*> overlaysOf (juce::Component& host);

/** Stands in for an editor at a width: a striped canvas, so that the dimming shows, under a dialog layer that it fits
    as an editor does.
*/
class EditorStandIn : public juce::Component
{
public:
    static constexpr int defaultWidth = 972;
    static constexpr int defaultHeight = 380;

    explicit EditorStandIn (int width);

    void resized() override;
    void paint (juce::Graphics& g) override;

    /** The component's bounds in the editor's pixels. */
    juce::Rectangle<int> boundsOf (juce::Component& c);

    tarvik::DialogLayer layer;
};
} // namespace test
