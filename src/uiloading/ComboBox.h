#pragma once

#include "uiloading/ComponentFactory.h"

namespace TarvikLabs::UILoading
{
/** A plain drop-down named after its layout element, with no items until its owner adds them. Message thread only. */
class ComboBox : public juce::ComboBox
{
public:
    explicit ComboBox (const ComponentMetadata&);
};

/** Makes a ComboBox; the layout gives it no pictures. */
class ComboBoxFactory : public ComponentFactory
{
public:
    using ComponentFactory::ComponentFactory;

    juce::Component* createComponent (const ComponentMetadata&) override;
};
} // namespace TarvikLabs::UILoading
