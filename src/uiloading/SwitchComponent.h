#pragma once

#include "uiloading/ComponentFactory.h"
#include "uiloading/DeferredImageResampler.h"
#include "uiloading/FrameDrawing.h"

#include <memory>

namespace TarvikLabs::UILoading
{
/** Draws a switch as its first frame when off and its second when on; highlight and press change nothing. Message
    thread only.
*/
class SwitchLookAndFeel : public juce::LookAndFeel_V4
{
public:
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool highlighted, bool down) override;

    /** The switch's source frames and, when it has one, its frame pair; neither owned. */
    const juce::OwnedArray<juce::Image>* frames = nullptr;
    const ImageFramePair* framePair = nullptr;
};

/** A two-state toggle button shown as an off and an on frame, hit where its hitbox mask is opaque. A click toggles it,
    a Ctrl-click does not. Message thread only.
*/
template <typename LookAndFeelType>
class SwitchComponent : public juce::ToggleButton, public ImageResampler::DeferredImageResampler
{
public:
    SwitchComponent (const juce::String& name,
                     juce::OwnedArray<juce::Image> frames,
                     const ComponentMetadata&,
                     const juce::Image& mask,
                     const juce::Image& hitboxMask);
    ~SwitchComponent() override;

    /** Standard and double-resolution frames, drawn in place of the source frames. */
    void setFramePair (std::unique_ptr<ImageFramePair>);

    void mouseUp (const juce::MouseEvent&) override;
    bool hitTest (int x, int y) override;

private:
    juce::Image hitboxMask;
    LookAndFeelType lookAndFeel;
    std::unique_ptr<ImageFramePair> framePair;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchComponent)
};

extern template class SwitchComponent<SwitchLookAndFeel>;

/** Makes a SwitchComponent from "numberOfFrames" frames (a switch needs two); a PlaceholderComponent when none loads.
 */
class SwitchFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;
};
} // namespace TarvikLabs::UILoading
