#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace tarvik
{
class PresetBarController;

/** The preset strip: the current preset's name, centred between a "<" and a ">" chevron, with a warning triangle
    before it when the loaded user preset's file has gone. A click within one height of the left or right edge, or the
    Left or Right key, steps to the previous or next preset; a click in between, or Return, opens the preset menu.

    It reads everything from its controller, which must outlive it; the owner calls refresh() to bring it up to date.
    Message thread only.
*/
class PresetScreen : public juce::Component, public juce::SettableTooltipClient
{
public:
    explicit PresetScreen (const juce::String& name);
    ~PresetScreen() override;

    /** Connects the strip to the controller: its chevrons and keys step, its middle opens the menu. Then refreshes. */
    void attach (PresetBarController&);

    /** Takes the label and the missing state from the controller, and notices that the menu has closed. Does nothing
        before attach().
    */
    void refresh();

    const juce::String& getLabel() const noexcept { return label; }
    bool isMenuOpen() const noexcept { return menuOpen; }
    bool isShowingMissing() const noexcept { return missing; }

    /** Which part is under the mouse: 0 none, 1 the left chevron, 2 the middle, 3 the right chevron. */
    int getHoverZone() const noexcept { return hoverZone; }

    std::function<void()> onOpen;
    std::function<void()> onPrevious;
    std::function<void()> onNext;

    /** Called after the menu was opened from here. */
    std::function<void()> onMenuOpened;

    /** Font height as a share of the height. */
    float fontScale = 0.67f;

    /** The face of the name; the framework's strong typeface when null. */
    juce::Typeface::Ptr typeface;

    juce::Colour textColour { 0xffb4b4b8 };
    juce::Colour hoverColour { 0xffe6e6e6 };
    juce::Colour activeColour { 0xff8f8f95 }; ///< Everything, while the menu is open.
    juce::Colour focusColour { 0xffe8c15a };
    juce::Colour warningColour { 0xffe8c15a };

    /** Chevron line thickness as a share of the height. */
    float strokeScale = 0.055f;

    /** The left chevron's centre from the left edge, and the right one's from the right edge, as shares of the height.
     */
    float leftArrowInset = 0.38f;
    float rightArrowInset = 0.38f;

    void mouseMove (const juce::MouseEvent&) override;
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    bool keyPressed (const juce::KeyPress&) override;
    void focusGained (FocusChangeType) override;
    void focusLost (FocusChangeType) override;

private:
    std::unique_ptr<juce::AccessibilityHandler> createAccessibilityHandler() override;

    int zoneAt (float x) const;
    void setHoverZone (int zone);
    void paintChevrons (juce::Graphics&);
    static void run (const std::function<void()>&);

    juce::WeakReference<PresetBarController> controller;
    bool menuOpen = false;
    bool watchMenu = false;
    bool missing = false;
    bool pressed = false;
    int hoverZone = 0;
    juce::String label;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetScreen)
};
} // namespace tarvik
