/*
 * Resolves an element to a factory already made, else to one from a registered maker, else to a
 * placeholder. The first two steps try the combined key before the bare type.
 */
#include "uiloading/ComponentFactoryRegistry.h"

#include "uiloading/PlaceholderComponent.h"
#include "uiloading/UILoader.h"

namespace TarvikLabs::UILoading
{
juce::String ComponentFactoryRegistry::makeKey (const juce::String& type, const juce::String& imageType)
{
    return imageType.isEmpty() ? type : type + ":" + imageType;
}

ImageLoader* ComponentFactoryRegistry::getImageLoader (UILoader* loader)
{
    return loader->getImageLoader();
}

ComponentFactory* ComponentFactoryRegistry::findFactory (const juce::XmlElement& element, UILoader& loader)
{
    const auto& type = element.getTagName();
    const auto key = makeKey (type, element.getStringAttribute ("imageType"));

    // A factory made for the bare type serves every image type of it that has none of its own.
    for (const auto& madeKey : { key, type })
        if (const auto made = instances.find (madeKey); made != instances.end())
            return made->second.get();

    // A new factory is stored under the combined key even if the bare type's maker made it. With a
    // maker for "KNOB" alone, "KNOB:big" and "KNOB:small" each get their own factory.
    auto& factory = instances[key];

    for (const auto& makerKey : { key, type })
    {
        if (const auto maker = makers.find (makerKey); maker != makers.end())
        {
            factory = maker->second (&loader);
            return factory.get();
        }
    }

    factory = std::make_unique<PlaceholderComponentFactory> (loader.getImageLoader());
    return factory.get();
}
} // namespace TarvikLabs::UILoading
