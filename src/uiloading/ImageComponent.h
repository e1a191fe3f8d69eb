#pragma once

#include "uiloading/ComponentFactory.h"
#include "uiloading/DeferredImageResampler.h"
#include "uiloading/FrameDrawing.h"

#include <memory>

namespace TarvikLabs::UILoading
{
/** One picture, drawn over the component's exact layout rectangle and hit where its hitbox mask is opaque. Message
    thread only.
*/
class ImageComponent : public juce::Component, public ImageResampler::DeferredImageResampler
{
public:
    /** A null image is kept as the one frame all the same. */
    ImageComponent (const juce::String& name,
                    const juce::Image& image,
                    const ComponentMetadata&,
                    const juce::Image& mask,
                    const juce::Image& hitboxMask);
    ~ImageComponent() override;

    /** Standard and double-resolution copies of the picture, drawn in its place when set. */
    std::unique_ptr<ImageFramePair> framePair;

    bool hitTest (int x, int y) override;
    void paint (juce::Graphics&) override;

private:
    juce::Image hitboxMask;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ImageComponent)
};

/** Makes an ImageComponent from "file", its clip mask from the same name with "_mask" before the extension, and a
    frame pair when "file2x" is given. A missing picture still gives an ImageComponent.
*/
class ImageComponentFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;

    /** knob.png gives knob_mask.png; a name without a dot gives itself, "_mask" and itself again. */
    static juce::String getMaskName (const juce::String& file);
};
} // namespace TarvikLabs::UILoading
