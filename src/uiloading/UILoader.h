#pragma once

#include "uiloading/AspectRatioListener.h"
#include "uiloading/ComponentFactoryRegistry.h"
#include "uiloading/ComponentMetadata.h"
#include "uiloading/ImageLoader.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>
#include <unordered_map>

namespace TarvikLabs::UILoading
{
/** Builds components on a parent from a layout text: every child element of the layout's root becomes one component,
    made by the factory registered for its tag and "imageType", named by its "name", given its attributes as
    properties and placed by mapping the layout's design size onto the parent's size. The loader owns what it makes,
    keeps the parent at the layout's aspect ratio and places everything again when told that the parent was resized.
    Message thread only.
*/
class UILoader
{
public:
    using ComponentMetadata = UILoading::ComponentMetadata;

    /** Uses the given ImageLoader, which must outlive the loader, for the layout and every picture. */
    UILoader (juce::Component& parent, ImageLoader* imageLoader);

    /** Reads the layout and the pictures from files in a folder. */
    UILoader (juce::Component& parent, const juce::File& assetFolder);

    ~UILoader();

    /** Replaces every component with those of the named layout, sizes the parent to the layout and places them all. A
        text that does not parse changes nothing.
    */
    void loadLayout (const juce::String& layoutName);

    /** Places every component again for the parent's current size; the owner calls this from its resized(). */
    void updateBounds();

    /** Places one component from its "x", "y", "width" and "height" properties. */
    void applyBounds (juce::Component& component);

    /** The component made for that name, or nullptr. */
    juce::Component* getComponent (const juce::String& name) const;

    const std::unordered_map<juce::String, juce::Component*>& getComponentsByName() const noexcept
    {
        return componentsByName;
    }

    /** Owners register their own factories here before loadLayout. */
    ComponentFactoryRegistry& getRegistry() noexcept { return *registry; }

    ImageLoader* getImageLoader() const noexcept { return imageLoader; }

    /** Turns a layout text into its elements, or gives nullptr for one that does not parse. Without it JUCE's parser
        is used, which can hang on a damaged text or fail an assertion; an owner that has a strict reader sets this.
    */
    std::function<std::unique_ptr<juce::XmlElement> (const juce::String&)> parseLayout;

private:
    void registerBuiltInFactories();
    void buildFromXml (const juce::String& text);
    void addComponent (const juce::XmlElement& element);
    void removeAspectRatioListener();

    juce::Component& parent;
    std::unique_ptr<ImageLoader> ownedImageLoader;
    ImageLoader* imageLoader;
    juce::OwnedArray<juce::Component> components;
    std::unordered_map<juce::String, juce::Component*> componentsByName;
    std::unique_ptr<AspectRatioListener> aspectRatioListener;
    int layoutWidth = 0, layoutHeight = 0;
    juce::Rectangle<float> layoutBounds, parentBounds;
    std::unique_ptr<ComponentFactoryRegistry> registry;

    JUCE_DECLARE_WEAK_REFERENCEABLE (UILoader)
    JUCE_DECLARE_NON_COPYABLE (UILoader)
};
} // namespace TarvikLabs::UILoading
