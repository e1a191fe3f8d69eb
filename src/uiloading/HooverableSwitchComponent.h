#pragma once

#include "uiloading/ComponentFactory.h"

namespace TarvikLabs::UILoading
{
/** A toggle button that shows its picture, stretched over its bounds, only while the pointer is over it or it is
    pressed: a hover glow or an LED. Its state does not change the picture. Message thread only.
*/
class HooverableSwitchComponent : public juce::ToggleButton
{
public:
    HooverableSwitchComponent (const juce::String& name,
                               juce::OwnedArray<juce::Image> frames,
                               const ComponentMetadata&,
                               const juce::Image& hitboxMask);
    ~HooverableSwitchComponent() override;

    bool hitTest (int x, int y) override;

    /** Draws the first frame when highlighted and nothing otherwise. */
    class SwitchLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

        const juce::OwnedArray<juce::Image>* frames = nullptr;
    };

private:
    juce::OwnedArray<juce::Image> frames;
    juce::Image hitboxMask;
    SwitchLookAndFeel lookAndFeel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HooverableSwitchComponent)
};

/** Makes a HooverableSwitchComponent from "numberOfFrames" frames, or, for one frame, from the single image named by
    the element's name and suffix; a PlaceholderComponent when a sequence loads nothing.
*/
class HooverableFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;
};
} // namespace TarvikLabs::UILoading
