#pragma once

#include "uiloading/ComponentFactory.h"
#include "uiloading/DeferredImageResampler.h"
#include "uiloading/FrameDrawing.h"

#include <memory>

namespace TarvikLabs::UILoading
{
/** A row of invisible radio buttons of equal width over one picture, which shows the frame of the selected choice.
    Points where the hitbox mask is clear reach neither the group nor its buttons. Message thread only.
*/
class RadioButtonGroup : public juce::Component, public ImageResampler::DeferredImageResampler
{
public:
    /** One button per "numberOfFrames", whatever number of frames there are; takes the frames out of the array. The
        first button starts selected.
    */
    RadioButtonGroup (const juce::String& name,
                      juce::OwnedArray<juce::Image>& frames,
                      const ComponentMetadata&,
                      const juce::Image& mask,
                      const juce::Image& hitboxMask);
    ~RadioButtonGroup() override;

    /** The button at that index, or nullptr. */
    juce::ToggleButton* getButton (int index) const noexcept { return buttons[index]; }

    int getSelectedIndex() const noexcept { return selectedIndex; }

    /** Selects that button, turning the others off without telling anyone; an index without a button is ignored. */
    void setSelectedIndex (int index);

    /** Standard and double-resolution frames, drawn in place of the source frames. */
    void setFramePair (std::unique_ptr<ImageFramePair>);

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;
    void resized() override;

    /** Draws nothing, so that the group's picture shows through its buttons. */
    class InvisibleToggleLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool, bool) override {}
    };

private:
    static constexpr int radioGroupId = 1;

    juce::Image hitboxMask;
    InvisibleToggleLookAndFeel lookAndFeel;
    juce::OwnedArray<juce::ToggleButton> buttons;
    int selectedIndex = -1;
    std::unique_ptr<ImageFramePair> framePair;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (RadioButtonGroup)
};

/** Makes a RadioButtonGroup from "numberOfFrames" frames; a PlaceholderComponent when none loads. */
class RadioButtonGroupFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;
};
} // namespace TarvikLabs::UILoading
