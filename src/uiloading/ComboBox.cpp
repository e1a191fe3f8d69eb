/*
 * Builds the drop-down from its layout element, taking only the name from the metadata.
 */
#include "uiloading/ComboBox.h"

namespace TarvikLabs::UILoading
{
ComboBox::ComboBox (const ComponentMetadata& metadata) : juce::ComboBox (metadata.name) {}

juce::Component* ComboBoxFactory::createComponent (const ComponentMetadata& metadata)
{
    return new ComboBox (metadata);
}
} // namespace TarvikLabs::UILoading
