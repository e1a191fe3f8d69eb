#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The transparent layer above an editor's canvas that hosts its overlays. It is drawn at a scale of its own, a little
    larger than the editor's, shrunk when needed so that the topmost overlay's content fits the editor area with a
    margin of 16 on every side. Clicks pass through it to the canvas; its overlays catch them. Message thread only.
*/
class DialogLayer : public juce::Component, private juce::ComponentListener
{
public:
    DialogLayer();
    ~DialogLayer() override;

    /** Covers the editor area of the size, at the editor's dialog scale (1 at its default size). */
    void fitTo (float baseScale, int width, int height);

    /** The scale the layer is drawn at. */
    float getScale() const noexcept { return scale; }

    void childrenChanged() override;

private:
    void componentMovedOrResized (juce::Component&, bool wasMoved, bool wasResized) override;
    void componentBeingDeleted (juce::Component&) override;

    void track (juce::Component* newTracked);

    juce::Component* tracked = nullptr;
    float baseScale = 1.0f;
    float scale = 1.0f;
    int areaWidth = 0;
    int areaHeight = 0;
};
} // namespace tarvik
