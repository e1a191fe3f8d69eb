#pragma once

#include "uiloading/ComponentFactory.h"
#include "uiloading/DeferredImageResampler.h"
#include "uiloading/FrameDrawing.h"

#include <memory>

namespace TarvikLabs::UILoading
{
/** A rotary slider drawn as the frame of its film strip that matches its value, from the first frame at the start of
    its range to the last at the end. Dragging is the slider's own. Message thread only.
*/
class KnobComponent : public juce::Slider, public ImageResampler::DeferredImageResampler
{
public:
    KnobComponent (const juce::String& name,
                   juce::OwnedArray<juce::Image> frames,
                   const ComponentMetadata&,
                   const juce::Image& mask,
                   const juce::Image& hitboxMask);
    ~KnobComponent() override;

    /** The frame shown for the current value: the value's proportion of the range times the last index, truncated. */
    int getFrameIndex();

    std::unique_ptr<ImageFramePair> framePair;

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

private:
    juce::Image hitboxMask;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobComponent)
};

/** Makes a KnobComponent over 0 to 1, at 0.5, from "numberOfFrames" frames named by prefix, number and suffix; a
    PlaceholderComponent when none loads.
*/
class KnobComponentFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;
};
} // namespace TarvikLabs::UILoading
