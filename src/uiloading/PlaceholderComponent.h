#pragma once

#include "uiloading/ComponentFactory.h"

namespace TarvikLabs::UILoading
{
/** A faint grey box with its name, standing in for an element that has no factory or no pictures. Message thread
    only.
*/
class PlaceholderComponent : public juce::Component
{
public:
    PlaceholderComponent (const juce::String& name, const ComponentMetadata&);

    void paint (juce::Graphics&) override;
};

/** Makes a PlaceholderComponent named after the element; it loads nothing. */
class PlaceholderComponentFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;
};
} // namespace TarvikLabs::UILoading
