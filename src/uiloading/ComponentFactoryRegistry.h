#pragma once

#include "uiloading/ComponentFactory.h"

#include <functional>
#include <memory>
#include <unordered_map>

namespace TarvikLabs::UILoading
{
class UILoader;

/** Finds the factory for a layout element by its type and image type. Factories are registered as makers and made
    when first needed, then kept for the registry's life; a key nobody registered gets a placeholder factory, so every
    element gets a component. Message thread only.
*/
class ComponentFactoryRegistry
{
public:
    using Maker = std::function<std::unique_ptr<ComponentFactory> (UILoader*)>;

    /** type + ":" + image type, or the type alone when the image type is empty. */
    static juce::String makeKey (const juce::String& type, const juce::String& imageType);

    /** Registers a maker of Factory (the loader's ImageLoader, extraArguments...) under the key of type and image
        type, replacing an earlier maker; a factory already made under that key stays in use.
    */
    template <typename Factory, typename... ExtraArguments>
    void registerFactory (const juce::String& type, const juce::String& imageType, ExtraArguments... extraArguments)
    {
        makers[makeKey (type, imageType)] = [extraArguments...] (UILoader* loader) -> std::unique_ptr<ComponentFactory>
        { return std::make_unique<Factory> (getImageLoader (loader), extraArguments...); };
    }

    /** The factory for the element, owned by the registry; null only when a maker made none. */
    ComponentFactory* findFactory (const juce::XmlElement& element, UILoader& loader);

private:
    static ImageLoader* getImageLoader (UILoader*);

    std::unordered_map<juce::String, Maker> makers;
    std::unordered_map<juce::String, std::unique_ptr<ComponentFactory>> instances;
};
} // namespace TarvikLabs::UILoading
