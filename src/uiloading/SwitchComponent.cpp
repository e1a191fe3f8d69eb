/*
 * Shows a toggle button from a sequence of pictures and builds it from layout metadata. The
 * factory loads the frames and masks and hands them to the button, which keeps the frames in the
 * inherited sourceFrames; its look and feel borrows pointers to them. Painting then goes through
 * drawToggleButton, which picks a frame by the toggle state.
 */
#include "uiloading/SwitchComponent.h"

#include "uiloading/FrameImages.h"
#include "uiloading/PlaceholderComponent.h"

namespace TarvikLabs::UILoading
{
void SwitchLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const auto index = button.getToggleState() ? 1 : 0;
    auto* const resampler = dynamic_cast<ImageResampler::DeferredImageResampler*> (&button);

    // The source frames decide first: with a single loaded frame, index 1 is not below size 1, so
    // the on state gets the fallback even where a frame pair exists.
    if (frames == nullptr || index >= frames->size() || ! (*frames)[index]->isValid())
        drawFallback (g, button, "Switch: " + button.getName());
    else if (framePair != nullptr)
        drawFromFramePair (*framePair, g, index, button);
    else if (resampler != nullptr)
        resampler->drawFrame (g, index);
}

template <typename LookAndFeelType>
SwitchComponent<LookAndFeelType>::SwitchComponent (const juce::String& name,
                                                   juce::OwnedArray<juce::Image> frames,
                                                   const ComponentMetadata&,
                                                   const juce::Image& clipMask,
                                                   const juce::Image& hitboxMaskToUse)
    : juce::ToggleButton (name),
      DeferredImageResampler (*this, clipMask),
      hitboxMask (hitboxMaskToUse)
{
    sourceFrames = std::move (frames);
    // Points at the member, not at the parameter, which the move has emptied and which is gone
    // once the constructor returns.
    lookAndFeel.frames = &sourceFrames;
    setLookAndFeel (&lookAndFeel);
    setToggleState (false, juce::dontSendNotification);
    setOpaque (false);
}

template <typename LookAndFeelType>
SwitchComponent<LookAndFeelType>::~SwitchComponent()
{
    // The look and feel goes before the button does; the button must not be left pointing at it.
    setLookAndFeel (nullptr);
}

template <typename LookAndFeelType>
void SwitchComponent<LookAndFeelType>::setFramePair (std::unique_ptr<ImageFramePair> pair)
{
    framePair = std::move (pair);
    // Taken again after the move, which deletes the previous pair; a null pair sends drawing back
    // to the resampler.
    lookAndFeel.framePair = framePair.get();
    repaint();
}

template <typename LookAndFeelType>
void SwitchComponent<LookAndFeelType>::mouseUp (const juce::MouseEvent& e)
{
    // Ctrl-click belongs to the host, not to the switch.
    if (e.mods.isCtrlDown())
        return;

    juce::ToggleButton::mouseUp (e);
}

template <typename LookAndFeelType>
bool SwitchComponent<LookAndFeelType>::hitTest (int x, int y)
{
    return hitTestWithMask (*this, x, y, hitboxMask, hitThreshold);
}

// The header declares this instantiation extern, so the members defined above are compiled here
// and other files link to them.
template class SwitchComponent<SwitchLookAndFeel>;

juce::Component* SwitchFactory::createComponent (const ComponentMetadata& m)
{
    auto frames = imageLoader->loadImageSequence (m.fileNamePrefix, m.numberOfFrames, m.fileNameSuffix);

    if (frames.isEmpty())
        return new PlaceholderComponent (m.name, m);

    auto* const component = new SwitchComponent<SwitchLookAndFeel> (
        m.name, std::move (frames), m, loadSequenceMask (*imageLoader, m), loadHitboxMask (*imageLoader, m));
    component->setFramePair (loadFramePair (*imageLoader, m));
    return component;
}
} // namespace TarvikLabs::UILoading
