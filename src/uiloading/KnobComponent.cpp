/*
 * Shows a slider's value as one frame of an image sequence. The factory loads the frames first and
 * gives up on a knob if there are none; otherwise it builds one and then sets its range, value and
 * frame pair. On each paint the current value becomes a frame index, drawn from the frame pair if
 * there is one and from the source frames if not.
 */
#include "uiloading/KnobComponent.h"

#include "uiloading/FrameImages.h"
#include "uiloading/PlaceholderComponent.h"

namespace TarvikLabs::UILoading
{
KnobComponent::KnobComponent (const juce::String& name,
                              juce::OwnedArray<juce::Image> frames,
                              const ComponentMetadata&,
                              const juce::Image& clipMask,
                              const juce::Image& hitboxMaskToUse)
    : juce::Slider (name),
      DeferredImageResampler (*this, clipMask),
      hitboxMask (hitboxMaskToUse)
{
    sourceFrames = std::move (frames);
    setSliderStyle (juce::Slider::RotaryVerticalDrag);
    setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
    setOpaque (false);
    setWantsKeyboardFocus (true);
}

KnobComponent::~KnobComponent() = default;

int KnobComponent::getFrameIndex()
{
    // With 101 frames, 0.5 gives 100 * 0.5 = frame 50, while 0.999 gives 99.9 and so frame 99.
    // Without frames the last index would be -1, which is why paint checks for an empty array
    // before asking.
    const auto proportion = juce::jlimit (0.0, 1.0, valueToProportionOfLength (getValue()));

    // Truncated, not rounded: only the very end of the range shows the last frame.
    return (int) ((sourceFrames.size() - 1) * proportion);
}

bool KnobComponent::hitTest (int x, int y)
{
    return hitTestWithMask (*this, x, y, hitboxMask, hitThreshold);
}

void KnobComponent::paint (juce::Graphics& g)
{
    if (sourceFrames.isEmpty())
        drawFallback (g, *this, "No Images Provided");
    else if (framePair != nullptr)
        drawFromFramePair (*framePair, g, getFrameIndex(), *this);
    else
        drawFrame (g, getFrameIndex());
}

juce::Component* KnobComponentFactory::createComponent (const ComponentMetadata& m)
{
    auto frames = imageLoader->loadImageSequence (m.fileNamePrefix, m.numberOfFrames, m.fileNameSuffix);

    if (frames.isEmpty())
        return new PlaceholderComponent (m.name, m);

    auto* const knob = new KnobComponent (m.name, std::move (frames), m, loadSequenceMask (*imageLoader, m),
                                          loadHitboxMask (*imageLoader, m));
    // The interval of 0 leaves the value continuous, so only the number of frames limits the
    // visible steps.
    knob->setRange (0.0, 1.0, 0.0);
    knob->setValue (0.5, juce::dontSendNotification);
    knob->framePair = loadFramePair (*imageLoader, m);
    return knob;
}
} // namespace TarvikLabs::UILoading
