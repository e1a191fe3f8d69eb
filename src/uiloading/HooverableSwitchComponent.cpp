/*
 * Shows a picture only while the button is highlighted, by giving each button a look-and-feel of
 * its own that replaces the toggle button's usual drawing. The factory loads the frames and moves
 * them into the component, whose look-and-feel then reads them through a plain pointer. Clicks are
 * decided separately, by the hitbox mask, whether or not the picture is visible.
 */
#include "uiloading/HooverableSwitchComponent.h"

#include "uiloading/FrameDrawing.h"
#include "uiloading/FrameImages.h"
#include "uiloading/PlaceholderComponent.h"

namespace TarvikLabs::UILoading
{
HooverableSwitchComponent::HooverableSwitchComponent (const juce::String& name,
                                                      juce::OwnedArray<juce::Image> framesToShow,
                                                      const ComponentMetadata&,
                                                      const juce::Image& hitboxMaskToUse)
    : juce::ToggleButton (name),
      frames (std::move (framesToShow)),
      hitboxMask (hitboxMaskToUse)
{
    // The pointer goes to the member, not to the constructor's argument, which has been moved
    // from. It stays good because the component owns both the frames and the look-and-feel.
    lookAndFeel.frames = &frames;
    setLookAndFeel (&lookAndFeel);
    setToggleState (false, juce::dontSendNotification);
    setOpaque (false);
}

HooverableSwitchComponent::~HooverableSwitchComponent()
{
    // The look-and-feel is a member and is destroyed before the juce::Component base, so the base
    // must let go of it first.
    setLookAndFeel (nullptr);
}

bool HooverableSwitchComponent::hitTest (int x, int y)
{
    return hitTestWithMask (*this, x, y, hitboxMask, hitThreshold);
}

void HooverableSwitchComponent::SwitchLookAndFeel::drawToggleButton (juce::Graphics& g,
                                                                     juce::ToggleButton& button,
                                                                     bool highlighted,
                                                                     bool)
{
    if (! highlighted)
        return;

    // No resampled copies here: the picture is scaled as it is drawn.
    if (frames != nullptr && ! frames->isEmpty() && frames->getFirst()->isValid())
        g.drawImage (*frames->getFirst(), button.getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    else
        drawFallback (g, button, "Switch: " + button.getName());
}

juce::Component* HooverableFactory::createComponent (const ComponentMetadata& m)
{
    juce::OwnedArray<juce::Image> frames;

    // A count of 0 or 1 takes the single-image path, where the element's name replaces the prefix
    // and no number is added.
    if (m.numberOfFrames >= 2)
        frames =
            imageLoader->loadImageSequence (m.fileNamePrefix, getFrameNumbers (m.numberOfFrames), m.fileNameSuffix);
    else
        frames.add (new juce::Image (imageLoader->loadImage (m.name + m.fileNameSuffix)));

    // Only a sequence can end up empty. A single image that failed to load is still one null
    // entry, so it makes a switch that draws the fallback text when highlighted.
    if (frames.isEmpty())
        return new PlaceholderComponent (m.name, m);

    return new HooverableSwitchComponent (m.name, std::move (frames), m, loadHitboxMask (*imageLoader, m));
}
} // namespace TarvikLabs::UILoading
