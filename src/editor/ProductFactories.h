#pragma once

#include "uiloading/ComponentFactoryRegistry.h"
#include "uiloading/RadioButtonGroup.h"

namespace orv
{
/** The product's components for the layout's knob, VU and button elements. Each makes its widget from the element's
    frames and stands a placeholder in for it when the pictures do not fit, so that a missing picture never fails the
    layout. Message thread only.
*/

/** A knob from whatever frames of its film strip load, also fewer than declared; a placeholder when none does. */
class TarvikKnobFactory : public TarvikLabs::UILoading::ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const TarvikLabs::UILoading::ComponentMetadata&) override;
};

/** The meter's parts: a one-frame element is a still picture, named by its prefix up to the last "_" and its suffix; a
    two-frame element is the needle, its first frame at rest and its second at full scale. Anything else, or pictures
    that do not load, a placeholder.
*/
class OrvVuFactory : public TarvikLabs::UILoading::ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const TarvikLabs::UILoading::ComponentMetadata&) override;
};

/** The element "Buttons Buttons" is the mode buttons' radio group; every other one an image button with exactly its
    declared number of frames, else a placeholder.
*/
class OrvButtonsFactory : public TarvikLabs::UILoading::ComponentFactory
{
public:
    explicit OrvButtonsFactory (TarvikLabs::UILoading::ImageLoader*);

    juce::Component* createComponent (const TarvikLabs::UILoading::ComponentMetadata&) override;

    static constexpr auto radioGroupName = "Buttons Buttons";

private:
    TarvikLabs::UILoading::RadioButtonGroupFactory radioGroupFactory;
};

/** Registers the three for "KNOBS", "VU" and "BUTTONS" with the image type "raster", the last in place of the loader's
    own buttons.
*/
void registerProductFactories (TarvikLabs::UILoading::ComponentFactoryRegistry&);

/** The span of columns that hold any pixel with some alpha, over the image's full height; the whole image when none
    does.
*/
juce::Rectangle<int> findImageOpaqueBounds (const juce::Image&);
} // namespace orv
