/*
 * Slides a picture between two layout positions. Two paths meet in the component's properties: the
 * timer turns the stored value into "x" and "y", and setTweenValue calls onValueChange, through
 * which the factory has the loader read those properties and set the bounds.
 */
#include "uiloading/TweenableComponent.h"

#include "uiloading/FrameImages.h"
#include "uiloading/UILoader.h"

namespace TarvikLabs::UILoading
{
TweenableComponent::TweenableComponent (const juce::String& name,
                                        const juce::Image& image,
                                        const ComponentMetadata& metadata,
                                        const juce::Image& clipMask,
                                        const juce::Image& hitbox)
    : ImageComponent (name, image, metadata, clipMask, hitbox)
{
    timerCallback.callback = updatePositionProperties;
    timerCallback.startTimerHz (tweenHz);
}

TweenableComponent::~TweenableComponent()
{
    // value is declared after timerCallback and so is destroyed before it; with the timer stopped
    // here, no tick can read it then.
    timerCallback.stopTimer();
}

void TweenableComponent::setTweenValue (float newValue)
{
    // Stored before onValueChange runs, so a callback that asks getTweenValue gets the new,
    // clamped value: 1.5 arrives as 1.
    value = juce::jlimit (0.0f, 1.0f, newValue);
    onValueChange (value);
    repaint();
}

void TweenableComponent::updatePositionProperties (TweenableComponent& component)
{
    auto& properties = component.getProperties();
    const auto v = (double) component.value.load();
    // Linear, with the ends read as whole numbers: from 10 to 30 at 0.25 gives 15. An end below
    // the start works too and moves backwards.
    const auto between = [v] (int from, int to) { return (to - from) * v + from; };

    // Only the properties move; the next placement puts the component there.
    properties.set ("x", between (properties["minX"], properties["maxX"]));
    properties.set ("y", between (properties["minY"], properties["maxY"]));
}

TweenableComponentFactory::TweenableComponentFactory (ImageLoader* imageLoaderToUse,
                                                      std::reference_wrapper<UILoader> loaderToTell)
    : ComponentFactory (imageLoaderToUse),
      loader (loaderToTell)
{
}

juce::Component* TweenableComponentFactory::createComponent (const ComponentMetadata& m)
{
    auto* const component = new TweenableComponent (
        m.name, imageLoader->loadImage (m.file), m,
        imageLoader->loadImage (ImageComponentFactory::getMaskName (m.file)), loadHitboxMask (*imageLoader, m));

    // The loader owns the component, but the callback may still be held elsewhere; it checks that both are there.
    component->onValueChange = [weakLoader = juce::WeakReference<UILoader> (&loader),
                                safeComponent = juce::Component::SafePointer<TweenableComponent> (component)] (float)
    {
        if (weakLoader != nullptr && safeComponent != nullptr)
            weakLoader->applyBounds (*safeComponent);
    };

    return component;
}
} // namespace TarvikLabs::UILoading
