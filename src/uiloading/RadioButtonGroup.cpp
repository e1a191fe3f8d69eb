/*
 * Lays a row of toggle buttons over one picture and keeps the selected index that decides which
 * frame is painted. A click runs the button's onClick, which calls setSelectedIndex; that updates
 * the index, brings the button states in line and repaints. The factory loads the frames, returns
 * a placeholder if there are none, and hands over the frame pair once the group exists.
 */
#include "uiloading/RadioButtonGroup.h"

#include "uiloading/FrameImages.h"
#include "uiloading/PlaceholderComponent.h"

namespace TarvikLabs::UILoading
{
RadioButtonGroup::RadioButtonGroup (const juce::String& name,
                                    juce::OwnedArray<juce::Image>& frames,
                                    const ComponentMetadata& metadata,
                                    const juce::Image& clipMask,
                                    const juce::Image& hitboxMaskToUse)
    : juce::Component (name),
      DeferredImageResampler (*this, clipMask),
      hitboxMask (hitboxMaskToUse)
{
    sourceFrames.swapWith (frames);

    for (int i = 0; i < metadata.numberOfFrames; ++i)
    {
        auto* const button = buttons.add (new juce::ToggleButton (name + "_" + juce::String (i)));
        // JUCE applies a radio group among children of the same parent, so several
        // RadioButtonGroups can share this id without affecting each other.
        button->setRadioGroupId (radioGroupId);
        button->onClick = [this, i] { setSelectedIndex (i); };
        button->setLookAndFeel (&lookAndFeel);
        addAndMakeVisible (button);
    }

    // With a frame count of 0 or less there are no buttons, and selectedIndex stays at -1, for
    // which paint draws the fallback.
    if (! buttons.isEmpty())
    {
        buttons.getFirst()->setToggleState (true, juce::sendNotification);
        selectedIndex = 0;
    }

    setOpaque (false);
}

RadioButtonGroup::~RadioButtonGroup()
{
    // The buttons refer to a look-and-feel owned by this group, and JUCE expects it to have no
    // users left when it is destroyed.
    for (auto* button : buttons)
        button->setLookAndFeel (nullptr);
}

void RadioButtonGroup::setSelectedIndex (int index)
{
    if (! juce::isPositiveAndBelow (index, buttons.size()))
        return;

    selectedIndex = index;

    // Without dontSendNotification, a state change here could run onClick and enter this method
    // again.
    for (int i = 0; i < buttons.size(); ++i)
        buttons.getUnchecked (i)->setToggleState (i == index, juce::dontSendNotification);

    repaint();
}

void RadioButtonGroup::setFramePair (std::unique_ptr<ImageFramePair> pair)
{
    framePair = std::move (pair);
    repaint();
}

bool RadioButtonGroup::hitTest (int x, int y)
{
    return hitTestWithMask (*this, x, y, hitboxMask, hitThreshold);
}

void RadioButtonGroup::paint (juce::Graphics& g)
{
    // Buttons can outnumber frames, since frames that fail to load are left out: with four buttons
    // and three frames, choice 3 has no picture and gets the fallback.
    if (! juce::isPositiveAndBelow (selectedIndex, sourceFrames.size()) || ! sourceFrames[selectedIndex]->isValid())
        drawFallback (g, *this, "RadioButtonGroup: " + getName());
    else if (framePair != nullptr)
        drawFromFramePair (*framePair, g, selectedIndex, *this);
    else
        drawFrame (g, selectedIndex);
}

void RadioButtonGroup::resized()
{
    // Also keeps the division below from dividing by zero.
    if (buttons.isEmpty())
        return;

    // Equal whole-pixel widths; what the division leaves over stays uncovered at the right.
    const auto width = getWidth() / buttons.size();

    // At a width of 100, three buttons get 33 pixels each, starting at 0, 33 and 66, and the last
    // column belongs to none.
    for (int i = 0; i < buttons.size(); ++i)
        buttons.getUnchecked (i)->setBounds (i * width, 0, width, getHeight());
}

juce::Component* RadioButtonGroupFactory::createComponent (const ComponentMetadata& m)
{
    auto frames =
        imageLoader->loadImageSequence (m.fileNamePrefix, getFrameNumbers (m.numberOfFrames), m.fileNameSuffix);

    if (frames.isEmpty())
        return new PlaceholderComponent (m.name, m);

    auto* const group =
        new RadioButtonGroup (m.name, frames, m, loadSequenceMask (*imageLoader, m), loadHitboxMask (*imageLoader, m));
    group->setFramePair (loadFramePair (*imageLoader, m));
    return group;
}
} // namespace TarvikLabs::UILoading
