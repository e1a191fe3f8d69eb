#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace TarvikLabs::UILoading
{
/** Keeps a component's height at its width divided by a ratio whenever it is resized; the width is never changed.
    Message thread only.
*/
class AspectRatioListener : public juce::ComponentListener
{
public:
    /** widthOverHeight must be positive. */
    explicit AspectRatioListener (double widthOverHeight) : ratio (widthOverHeight) {}

    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;

private:
    double ratio;
};
} // namespace TarvikLabs::UILoading
