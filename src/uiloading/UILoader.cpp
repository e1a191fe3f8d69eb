/*
 * Turns a layout text into child components of a parent and keeps them placed. loadLayout parses
 * the text, has a registered factory make a component per element, then sizes the parent and
 * places everything. Placement reads the properties that addComponent stored from the element's
 * attributes, so whoever changes "x" or "y" there moves the component at its next applyBounds. The
 * design size and the cached parent size, shared by these steps, define the mapping.
 */
#include "uiloading/UILoader.h"

#include "uiloading/ComboBox.h"
#include "uiloading/FileAssetImageLoader.h"
#include "uiloading/HooverableSwitchComponent.h"
#include "uiloading/ImageComponent.h"
#include "uiloading/KnobComponent.h"
#include "uiloading/PlaceholderComponent.h"
#include "uiloading/RadioButtonGroup.h"
#include "uiloading/RectangleMapping.h"
#include "uiloading/SwitchComponent.h"
#include "uiloading/TweenableComponent.h"

namespace TarvikLabs::UILoading
{
UILoader::UILoader (juce::Component& parentToFill, ImageLoader* imageLoaderToUse)
    : parent (parentToFill),
      imageLoader (imageLoaderToUse),
      registry (std::make_unique<ComponentFactoryRegistry>())
{
    registerBuiltInFactories();
}

// Relies on ownedImageLoader being declared before imageLoader: members are initialised in
// declaration order, so the raw pointer is taken from a loader that already exists.
UILoader::UILoader (juce::Component& parentToFill, const juce::File& assetFolder)
    : parent (parentToFill),
      ownedImageLoader (std::make_unique<FileAssetImageLoader> (assetFolder)),
      imageLoader (ownedImageLoader.get()),
      registry (std::make_unique<ComponentFactoryRegistry>())
{
    registerBuiltInFactories();
}

UILoader::~UILoader()
{
    // Callbacks that components still hold find no loader from here on.
    masterReference.clear();

    // The parent outlives the loader and would keep a pointer to a deleted listener. The image
    // loader goes last, after the factories that were given a pointer to it.
    removeAspectRatioListener();
    registry.reset();
    componentsByName.clear();
    components.clear();
    ownedImageLoader.reset();
}

void UILoader::registerBuiltInFactories()
{
    // The second argument is matched with the element's "imageType"; several tags may share a
    // factory, as "KNOB" and "DIAL" do. Arguments after it go to the factory's constructor.
    registry->registerFactory<ImageComponentFactory> ("IMAGE", "raster");
    registry->registerFactory<TweenableComponentFactory> ("TWEENABLE", "", std::ref (*this));
    registry->registerFactory<ComboBoxFactory> ("DROPDOWN", "");
    registry->registerFactory<KnobComponentFactory> ("KNOB", "raster");
    registry->registerFactory<KnobComponentFactory> ("DIAL", "raster");
    registry->registerFactory<RadioButtonGroupFactory> ("BUTTONS", "raster");
    registry->registerFactory<SwitchFactory> ("SWITCH", "raster");
    registry->registerFactory<HooverableFactory> ("HOOVERABLE", "raster");
    registry->registerFactory<HooverableFactory> ("LED", "raster");
    registry->registerFactory<PlaceholderComponentFactory> ("PLACEHOLDER", "");
}

void UILoader::loadLayout (const juce::String& layoutName)
{
    buildFromXml (imageLoader->loadText (layoutName));

    if (layoutWidth > 0 && layoutHeight > 0)
    {
        // The previous layout's listener goes first: left on, it would bend the new size to the old ratio.
        removeAspectRatioListener();
        parent.setSize (layoutWidth, layoutHeight);

        // Added after the parent was sized, so the listener does not see that call.
        aspectRatioListener = std::make_unique<AspectRatioListener> ((double) layoutWidth / (double) layoutHeight);
        parent.addComponentListener (aspectRatioListener.get());
    }

    // Needed even after setSize, which causes no resized() when the parent already has that size.
    updateBounds();
}

void UILoader::removeAspectRatioListener()
{
    if (aspectRatioListener != nullptr)
        parent.removeComponentListener (aspectRatioListener.get());

    aspectRatioListener.reset();
}

void UILoader::updateBounds()
{
    if (layoutWidth < 1 || layoutHeight < 1)
        return;

    // Kept for later applyBounds calls on a single component, such as those a tween makes between
    // two full placements.
    parentBounds = parent.getLocalBounds().toFloat();

    for (auto* component : components)
        applyBounds (*component);
}

void UILoader::buildFromXml (const juce::String& text)
{
    const auto layout = parseLayout != nullptr ? parseLayout (text) : juce::parseXML (text);

    if (layout == nullptr)
        return;

    // The map goes first because it holds plain pointers to the components that the next line
    // deletes.
    componentsByName.clear();
    components.clear();

    // A missing attribute reads as 0, which leaves layoutBounds empty and makes updateBounds
    // return at once.
    layoutHeight = layout->getIntAttribute ("height");
    layoutWidth = layout->getIntAttribute ("width");
    layoutBounds = { 0.0f, 0.0f, (float) layoutWidth, (float) layoutHeight };

    for (const auto* element : layout->getChildIterator())
        addComponent (*element);
}

void UILoader::addComponent (const juce::XmlElement& element)
{
    const auto& name = element.getStringAttribute ("name");

    // The first of two equal names keeps it; nothing is made for the second.
    if (componentsByName.contains (name))
    {
        juce::Logger::writeToLog ("Duplicate component name detected: " + name + " - skipping component");
        return;
    }

    auto* const factory = registry->findFactory (element, *this);

    if (factory == nullptr)
    {
        juce::Logger::writeToLog ("No factory found for component type: " + element.getTagName());
        return;
    }

    auto* const component = factory->createFromXml (element);

    if (component == nullptr)
        return;

    parent.addAndMakeVisible (component);
    // The array owns the component; the map and the parent merely refer to it.
    components.add (component);
    componentsByName.emplace (name, component);

    // Has to come before applyBounds, which takes the position and size from these properties.
    ComponentMetadata (element).storeAsProperties (component->getProperties());

    // Until the first full placement this puts the component at an empty rectangle; loadLayout places it properly.
    applyBounds (*component);
}

void UILoader::applyBounds (juce::Component& component)
{
    const auto& properties = component.getProperties();
    // The cast to int drops fractions and reads a missing property as 0, so a tweened "x" of 11.5
    // is mapped from 11.
    const juce::Rectangle<float> layoutArea { (float) (int) properties["x"], (float) (int) properties["y"],
                                              (float) (int) properties["width"], (float) (int) properties["height"] };

    // A layout without a size has nothing to map from: everything goes to an empty rectangle at the origin.
    const auto area =
        layoutBounds.isEmpty() ? juce::Rectangle<float>() : mapRectangle (layoutBounds, parentBounds, layoutArea);
    // For an area at x 10.4 and 20.2 wide, the bounds run from 10 to 31, so 21 pixels; floatX then
    // becomes 0.4 and floatW 20.2, from which the exact area can be recovered.
    const auto bounds = getEnclosingIntRectangle (area);
    component.setBounds (bounds);
    // setBounds calls resized() by itself when the size changes; this call also reaches a
    // component that merely moved or stayed where it was.
    component.resized();

    // Written after resized(), so that it still sees the previous placement's values.
    auto& writable = component.getProperties();
    writable.set ("floatX", juce::jlimit (-1.0, 1.0, (double) area.getX() - bounds.getX()));
    writable.set ("floatY", juce::jlimit (-1.0, 1.0, (double) area.getY() - bounds.getY()));
    writable.set ("floatW", (double) area.getWidth());
    writable.set ("floatH", (double) area.getHeight());
}

juce::Component* UILoader::getComponent (const juce::String& name) const
{
    const auto found = componentsByName.find (name);
    return found != componentsByName.end() ? found->second : nullptr;
}
} // namespace TarvikLabs::UILoading
