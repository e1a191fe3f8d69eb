/*
 * Parses the element into metadata and hands that to the subclass's createComponent.
 */
#include "uiloading/ComponentFactory.h"

namespace TarvikLabs::UILoading
{
juce::Component* ComponentFactory::createFromXml (const juce::XmlElement& element)
{
    return createComponent (ComponentMetadata (element));
}
} // namespace TarvikLabs::UILoading
