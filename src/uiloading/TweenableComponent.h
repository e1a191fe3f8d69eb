#pragma once

#include "uiloading/ImageComponent.h"

#include <atomic>
#include <functional>

namespace TarvikLabs::UILoading
{
class UILoader;

/** A picture that slides between the layout positions (minX, minY) and (maxX, maxY) as its tween value goes from 0
    to 1. A 30 Hz timer moves its "x" and "y" properties towards the value; a new value places it again. Message thread
    only.
*/
class TweenableComponent : public ImageComponent
{
public:
    TweenableComponent (const juce::String& name,
                        const juce::Image& image,
                        const ComponentMetadata&,
                        const juce::Image& mask,
                        const juce::Image& hitboxMask);
    ~TweenableComponent() override;

    /** Clamps to [0, 1], stores the value, tells onValueChange and repaints. */
    void setTweenValue (float newValue);
    float getTweenValue() const noexcept { return value; }

    std::function<void (float)> onValueChange = [] (float) {};

    /** Calls its callback with its owner on every tick. */
    class TimerCallback : public juce::Timer
    {
    public:
        explicit TimerCallback (TweenableComponent& ownerToTell) : owner (ownerToTell) {}

        void timerCallback() override { callback (owner); }

        std::function<void (TweenableComponent&)> callback = [] (TweenableComponent&) {};

    private:
        TweenableComponent& owner;
    };

    /** Runs at 30 Hz for the component's life; public, so that an owner can also step it by hand. */
    TimerCallback timerCallback { *this };

private:
    static constexpr int tweenHz = 30;

    /** Writes the position that the current value stands for into the "x" and "y" properties. */
    static void updatePositionProperties (TweenableComponent&);

    std::atomic<float> value { 0.0f };
};

/** Makes a TweenableComponent as the image factory makes its pictures, without a frame pair, and has the loader place
    it again whenever its value changes.
*/
class TweenableComponentFactory : public ComponentFactory
{
public:
    TweenableComponentFactory (ImageLoader*, std::reference_wrapper<UILoader> loader);

    juce::Component* createComponent (const ComponentMetadata&) override;

private:
    UILoader& loader;
};
} // namespace TarvikLabs::UILoading
