#include "framework/ui/dialogs/DialogLayer.h"

namespace tarvik
{
namespace
{
/** Overlays are drawn this much larger than the editor's own art, up to maxScale. */
constexpr float enlargement = 1.12f;
constexpr float maxScale = 2.8f;
constexpr float minScale = 0.1f;

/** Space kept free around the topmost content, on each side. */
constexpr int contentMargin = 16;
} // namespace

DialogLayer::DialogLayer()
{
    setInterceptsMouseClicks (false, true);
}

DialogLayer::~DialogLayer()
{
    if (tracked != nullptr)
        tracked->removeComponentListener (this);
}

void DialogLayer::fitTo (float newBaseScale, int width, int height)
{
    baseScale = newBaseScale;
    areaWidth = width;
    areaHeight = height;

    if (width < 1 || height < 1)
        return;

    auto s = juce::jmin (baseScale * enlargement, maxScale);

    if (tracked != nullptr && tracked->getWidth() > 0 && tracked->getHeight() > 0)
        s = juce::jmin (s, (float) (width - 2 * contentMargin) / (float) tracked->getWidth(),
                        (float) (height - 2 * contentMargin) / (float) tracked->getHeight());

    scale = juce::jmax (s, minScale);

    // The bounds are in the layer's own units, so that once scaled it covers exactly the editor area.
    setTransform (juce::AffineTransform::scale (scale));
    setBounds (0, 0, (int) std::ceil ((float) width / scale), (int) std::ceil ((float) height / scale));
}

void DialogLayer::childrenChanged()
{
    juce::Component* newTracked = nullptr;

    if (const auto numChildren = getNumChildComponents(); numChildren > 0)
        if (auto* topmost = getChildComponent (numChildren - 1); topmost->getNumChildComponents() > 0)
            newTracked = topmost->getChildComponent (0);

    if (newTracked != tracked)
        track (newTracked);
}

void DialogLayer::componentMovedOrResized (juce::Component& c, bool, bool)
{
    if (&c == tracked)
        fitTo (baseScale, areaWidth, areaHeight);
}

void DialogLayer::componentBeingDeleted (juce::Component& c)
{
    if (&c == tracked)
        tracked = nullptr;
}

void DialogLayer::track (juce::Component* newTracked)
{
    if (tracked != nullptr)
        tracked->removeComponentListener (this);

    tracked = newTracked;

    if (tracked != nullptr)
        tracked->addComponentListener (this);

    fitTo (baseScale, areaWidth, areaHeight);
}
} // namespace tarvik
