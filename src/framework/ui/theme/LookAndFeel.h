#pragma once

#include "framework/ui/theme/Theme.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace tarvik
{
/** The framework's look and feel: draws every window, menu, tooltip and control from a theme, with every size scaled
    by the UI scale that it is built with. A product derives from it to hand in its own theme. Message thread only.
*/
class LookAndFeel : public juce::LookAndFeel_V4
{
public:
    /** Design sizes, in pixels at UI scale 1. */
    struct Metrics
    {
        float menuCornerRadius = 6.0f;
        float borderThickness = 1.0f;
        float menuItemHeightFactor = 1.6f;
        float menuTextPadding = 8.0f;
        float menuItemPaddingX = 2.0f;
        float menuItemPaddingY = 1.0f;
        float menuItemCornerRadius = 4.0f;
        float subMenuArrowWidth = 5.0f;
        float subMenuArrowHeight = 8.0f;
        float subMenuArrowInset = 12.0f;
        float separatorInset = 8.0f;
        float tickColumnWidth = 10.0f;
        float tickSize = 6.0f;
        float strokeThickness = 1.5f;
        float glyphAlpha = 0.7f;
        float boldOffset = 0.6f;
        float subMenuOverlap = 4.0f;
        float scrollChevronWidth = 12.0f;
        float scrollChevronHeight = 5.0f;
        float scrollFadeLength = 28.0f;
        float tipGlyphFactor = 0.52f;
        float tipGlyphExtra = 16.0f;
        float tipGlyphAlpha = 0.5f;
        float tooltipFontHeight = 13.0f;
        float tooltipMaxWidth = 280.0f;
        float tooltipPaddingX = 8.0f;
        float tooltipPaddingY = 4.0f;
        float tooltipGap = 12.0f;
    };

    /** Colours of the framework's own, set by applyTheme() alongside those of the graphics library. */
    enum ColourIds
    {
        accentColourId = 0x2000001,
        levelColourId = 0x2000002,
        cautionColourId = 0x2000003,
        alertColourId = 0x2000004,
        levelCautionColourId = 0x2000005,
        levelAlertColourId = 0x2000006,
        limeColourId = 0x2000007,
        blackColourId = 0x2000008,
        glyphColourId = 0x2000009,
        levelAccentColourId = 0x200000a,
        deepBackgroundColourId = 0x200000b,
        menuOutlineColourId = 0x200000c,
        separatorColourId = 0x200000d,
        accentFillColourId = 0x200000e,
        dimTextColourId = 0x200000f,
        scrimColourId = 0x2000010,
        markedItemColourId = 0x2000011,
        activateColourId = 0x2000012,
        deactivateColourId = 0x2000013
    };

    /** Where a level bar changes colour, as proportions of the bar. */
    struct SegmentThresholds
    {
        juce::int32 segmented = 0;
        float lower = 0.0f;
        float upper = 0.0f;
    };

    /** A scale below 0.01 counts as 0.01. */
    explicit LookAndFeel (float uiScale);

    /** The same, with a product's own design sizes. */
    LookAndFeel (float uiScale, Metrics designSizes);
    ~LookAndFeel() override;

    /** Makes the theme's regular typeface the default sans-serif one, of this look and feel and of the process's
        default look and feel, and sets every colour id from the theme's active colour set.
    */
    void applyTheme();

    // Buttons
    void drawButtonBackground (
        juce::Graphics&, juce::Button&, const juce::Colour& backgroundColour, bool isHighlighted, bool isDown) override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool isHighlighted, bool isDown) override;
    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;

    // Popup menus
    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
    void drawPopupMenuItem (juce::Graphics&,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutKeyText,
                            const juce::Drawable* icon,
                            const juce::Colour* textColour) override;

    /** Draws an item, told whether it is the one whose sub-menu is open, which is then marked rather than highlighted.
     */
    void drawPopupMenuItemWithFlag (juce::Graphics&,
                                    const juce::Rectangle<int>& area,
                                    bool isHighlighted,
                                    bool subMenuOpen,
                                    const juce::PopupMenu::Item&,
                                    const juce::PopupMenu::Options&);

    /** Finds out whether the item's sub-menu is open, since the menu does not say, and draws it with that. */
    void drawPopupMenuItemWithOptions (juce::Graphics&,
                                       const juce::Rectangle<int>& area,
                                       bool isHighlighted,
                                       const juce::PopupMenu::Item&,
                                       const juce::PopupMenu::Options&) override;
    juce::Font getPopupMenuFont() override;
    void drawPopupMenuUpDownArrow (juce::Graphics&, int width, int height, bool isScrollUpArrow) override;
    void getIdealPopupMenuItemSize (const juce::String& text,
                                    bool isSeparator,
                                    int standardMenuItemHeight,
                                    int& idealWidth,
                                    int& idealHeight) override;
    int getPopupMenuBorderSizeWithOptions (const juce::PopupMenu::Options&) override;

    /** How far a sub-menu window reaches over the item that opened it, in pixels. */
    int getSubMenuOverlap() const;

    /** Moves a sub-menu window over the item that opened it, by getSubMenuOverlap(). */
    void preparePopupMenuWindow (juce::Component& newWindow) override;

    // Combo boxes
    void drawComboBox (juce::Graphics&,
                       int width,
                       int height,
                       bool isButtonDown,
                       int buttonX,
                       int buttonY,
                       int buttonW,
                       int buttonH,
                       juce::ComboBox&) override;
    juce::Font getComboBoxFont (juce::ComboBox&) override;

    // Labels
    void drawLabel (juce::Graphics&, juce::Label&) override;
    juce::Font getLabelFont (juce::Label&) override;

    // Sliders
    void drawLinearSlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPos,
                           float minSliderPos,
                           float maxSliderPos,
                           juce::Slider::SliderStyle,
                           juce::Slider&) override;
    void drawRotarySlider (juce::Graphics&,
                           int x,
                           int y,
                           int width,
                           int height,
                           float sliderPosProportional,
                           float rotaryStartAngle,
                           float rotaryEndAngle,
                           juce::Slider&) override;

    // Tooltips
    juce::Rectangle<int> getTooltipBounds (const juce::String& tipText,
                                           juce::Point<int> screenPos,
                                           juce::Rectangle<int> parentArea) override;
    void drawTooltip (juce::Graphics&, const juce::String& text, int width, int height) override;

    /** The glyph at the right end of the text column of a menu item that opens an external link. */
    void drawExternalLinkGlyph (juce::Graphics&, juce::Rectangle<int> itemRow, bool isEnabled, bool isHighlighted);

    // Drawing of the framework's own, for panels that show levels and areas
    virtual void drawFilledArea (juce::Graphics&, const juce::Rectangle<float>& area, bool alert);
    virtual void drawRule (juce::Graphics&, const juce::Rectangle<float>& area, float proportion, bool vertical);
    virtual void drawSegmentsHorizontal (
        juce::Graphics&, const juce::Rectangle<float>& area, float level, const SegmentThresholds&, bool vertical);
    virtual void drawSegmentsVertical (
        juce::Graphics&, const juce::Rectangle<float>& area, float level, const SegmentThresholds&, bool vertical);
    virtual void drawRingGlyph (juce::Graphics&, const juce::Rectangle<float>& area);

    const Metrics metrics;
    const float uiScale;

    /** A derived look and feel that replaces it calls applyTheme() again. */
    Theme theme;

protected:
    /** A scaled design size. */
    float scaled (float designSize) const noexcept { return designSize * uiScale; }

private:
    void drawLevelBar (juce::Graphics&,
                       const juce::Rectangle<float>& area,
                       float level,
                       const SegmentThresholds&,
                       bool vertical,
                       juce::Colour baseColour);

    /** The tooltip's text laid out in the tooltip font, within the tooltip's greatest width. */
    juce::TextLayout layoutTooltip (const juce::String& text);

    /** Fills a menu or tooltip window with its rounded corners and outlines it within its bounds. */
    void paintOutlinedPanel (juce::Graphics&, int width, int height, juce::Colour fill, juce::Colour outline);

    /** Sub-menu windows are told apart from the window that opened them by the order in which they were made. */
    juce::Array<juce::Component::SafePointer<juce::Component>> menuWindows;

    bool markedItem = false;
};
} // namespace tarvik
