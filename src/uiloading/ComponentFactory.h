#pragma once

#include "uiloading/ComponentMetadata.h"
#include "uiloading/ImageLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace TarvikLabs::UILoading
{
/** Makes the components of one layout type from their metadata, loading their pictures through the loader's
    ImageLoader. Message thread only.
*/
class ComponentFactory
{
public:
    explicit ComponentFactory (ImageLoader* imageLoaderToUse) : imageLoader (imageLoaderToUse) {}
    virtual ~ComponentFactory() = default;

    /** A new component, owned by the caller, or nullptr when none can be made. */
    virtual juce::Component* createComponent (const ComponentMetadata&) = 0;

    /** createComponent of the metadata that the element describes. */
    virtual juce::Component* createFromXml (const juce::XmlElement& element);

protected:
    /** Not owned; the layout loader keeps it alive for as long as the factory. */
    ImageLoader* imageLoader;

private:
    JUCE_DECLARE_NON_COPYABLE (ComponentFactory)
};
} // namespace TarvikLabs::UILoading
