/*
 * Paints a translucent box with the component's name centred in it, using nothing from the
 * metadata but that name.
 */
#include "uiloading/PlaceholderComponent.h"

namespace TarvikLabs::UILoading
{
PlaceholderComponent::PlaceholderComponent (const juce::String& name, const ComponentMetadata&) : juce::Component (name)
{
    // The fill has an alpha of 0.2, so JUCE must still paint the parent behind it.
    setOpaque (false);
}

void PlaceholderComponent::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::lightgrey.withAlpha (0.2f));
    g.setColour (juce::Colours::black);
    g.drawText (getName(), getLocalBounds(), juce::Justification::centred, true);
}

juce::Component* PlaceholderComponentFactory::createComponent (const ComponentMetadata& metadata)
{
    return new PlaceholderComponent (metadata.name, metadata);
}
} // namespace TarvikLabs::UILoading
