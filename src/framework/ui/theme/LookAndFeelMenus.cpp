// The popup menus of tarvik::LookAndFeel.

#include "framework/ui/theme/Fonts.h"
#include "framework/ui/theme/LookAndFeel.h"
#include "framework/ui/theme/TextFitting.h"

namespace tarvik
{
namespace
{
// Measures, paints and places popup menus. Each new menu window passes through
// preparePopupMenuWindow(), which records it in menuWindows and shifts a sub-menu over its parent.
// When an item is painted, drawPopupMenuItemWithOptions() searches those windows to learn whether
// the item's sub-menu is open, and hands the answer to drawPopupMenuItemWithFlag(), which keeps it
// in markedItem while the base class calls back into drawPopupMenuItem(). The widths added in
// getIdealPopupMenuItemSize() must keep covering the paddings, tick column and bold offset that
// drawPopupMenuItem() uses, or item texts get cut short.
constexpr float menuFontHeight = 20.0f;
constexpr float disabledTextAlpha = 0.4f;
constexpr int separatorIdealWidth = 50;

// Room around the items of a menu that is drawn inside one of the editor's windows, where no shadow sets it apart.
constexpr float embeddedMenuBorder = 6.0f;

juce::PathStrokeType roundStroke (float thickness)
{
    return { thickness, juce::PathStrokeType::curved, juce::PathStrokeType::rounded };
}

/** Whether the component is the one that draws the item, and shows the item's sub-menu: the menu tells only its
    accessibility clients which of its items is expanded.
*/
bool isExpandedItem (juce::Component& itemComponent, const juce::PopupMenu::Item& item, juce::Rectangle<int> area)
{
    // An item is painted over the whole of its own component, so a component of another size
    // cannot be the one being drawn. This cheap test comes before the accessibility handler is
    // asked for.
    if (itemComponent.getLocalBounds() != area)
        return false;

    const auto* const handler = itemComponent.getAccessibilityHandler();
    // Items often share a size, so the title is compared with the item's text too. The handler can
    // be null for a component that is not accessible, which counts as not expanded.
    return handler != nullptr && handler->getCurrentState().isExpanded() && handler->getTitle() == item.text;
}
} // namespace

void LookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    // The fill is made opaque whatever alpha the theme's colour has, and
    // drawPopupMenuUpDownArrow() does the same so that its strip matches.
    paintOutlinedPanel (g, width, height, findColour (juce::PopupMenu::backgroundColourId).withAlpha (1.0f),
                        findColour (menuOutlineColourId));
}

void LookAndFeel::drawPopupMenuItem (juce::Graphics& g,
                                     const juce::Rectangle<int>& area,
                                     bool isSeparator,
                                     bool isActive,
                                     bool isHighlighted,
                                     bool isTicked,
                                     bool hasSubMenu,
                                     const juce::String& text,
                                     const juce::String&,
                                     const juce::Drawable*,
                                     const juce::Colour* textColour)
{
    if (isSeparator)
    {
        // The inset applies to both ends: at scale 1 with the default sizes, an area 200 wide gets
        // a line of 184. In an area narrower than both insets the width stops at zero.
        const auto inset = juce::roundToInt (scaled (metrics.separatorInset));
        const auto thickness = scaled (metrics.borderThickness);
        g.setColour (findColour (separatorColourId));
        g.fillRect (juce::Rectangle<float> ((float) (area.getX() + inset), (float) area.getCentreY() - thickness / 2.0f,
                                            (float) std::max (area.getWidth() - 2 * inset, 0), thickness));
        return;
    }

    // Keeps neighbouring highlights apart. With the default sizes at scale 1, an area of 200 by 32
    // at the origin becomes 196 by 30 at (2, 1), the figures used in the examples below.
    const auto r = area.reduced (juce::roundToInt (scaled (metrics.menuItemPaddingX)),
                                 juce::roundToInt (scaled (metrics.menuItemPaddingY)));
    const auto itemCorner = scaled (metrics.menuItemCornerRadius);

    // The item whose sub-menu is open is marked, not highlighted, so that the highlight shows where the mouse is.
    auto drawnHighlighted = false;

    // markedItem holds only during a call from drawPopupMenuItemWithFlag(). An inactive item gets
    // neither background.
    if (isHighlighted && isActive && ! markedItem)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRoundedRectangle (r.toFloat(), itemCorner);
        drawnHighlighted = true;
    }
    else if (markedItem && isActive)
    {
        g.setColour (findColour (markedItemColourId));
        g.fillRoundedRectangle (r.toFloat(), itemCorner);
    }

    // The first match wins: an item's own colour goes before every state, even disabled. A marked
    // item is not drawn highlighted, so it takes the normal text colour.
    const auto colour = textColour != nullptr ? *textColour
                        : drawnHighlighted    ? findColour (juce::PopupMenu::highlightedTextColourId)
                        : isActive            ? findColour (juce::PopupMenu::textColourId)
                                   : findColour (juce::PopupMenu::textColourId).withAlpha (disabledTextAlpha);
    // Multiplies the alpha rather than replacing it, so glyphs stay fainter than the text in every
    // state: on a disabled item, 0.4 times the default 0.7 gives 0.28 for an opaque text colour.
    const auto glyphColour = colour.withMultipliedAlpha (metrics.glyphAlpha);

    if (hasSubMenu)
    {
        // The inset is measured to the arrow's base, not its tip: from a right edge of 198 the
        // base is at 186 and the tip at 191.
        const auto baseX = (float) r.getRight() - scaled (metrics.subMenuArrowInset);
        const auto midY = (float) r.getCentreY();
        const auto h = scaled (metrics.subMenuArrowHeight);
        juce::Path arrow;
        arrow.addTriangle (baseX, midY - h / 2.0f, baseX, midY + h / 2.0f, baseX + scaled (metrics.subMenuArrowWidth),
                           midY);
        g.setColour (glyphColour);
        g.fillPath (arrow);
    }

    const auto padding = juce::roundToInt (scaled (metrics.menuTextPadding));
    const auto innerWidth = std::max (r.getWidth() - 2 * padding, 0);
    // The column is reserved for unticked items too, so that all texts line up. Here the inner
    // width is 180, and the text starts at 2 + 8 + 10 = 20 with 170 left for it. The limit keeps
    // the text width from going negative in a very narrow item.
    const auto tickColumn = std::min (juce::roundToInt (scaled (metrics.tickColumnWidth)), innerWidth);
    const juce::Rectangle<int> textArea (r.getX() + padding + tickColumn, r.getY(), innerWidth - tickColumn,
                                         r.getHeight());

    // An item with a sub-menu gets no tick, but is still set in the strong face below.
    if (isTicked && ! hasSubMenu)
    {
        const auto tw = scaled (metrics.tickSize);
        const auto th = 0.75f * tw;
        // Centres the tick between the area's left edge and the start of the text, not within the
        // column: (0 + 20) / 2 - 3 puts it at 7 to 13.
        const auto x0 = (float) (area.getX() + textArea.getX()) / 2.0f - tw / 2.0f;
        const auto y0 = ((float) r.getY() + (float) r.getHeight() / 2.0f) - th / 2.0f;
        juce::Path tick;
        tick.startNewSubPath (x0, y0 + 0.55f * th);
        tick.lineTo (x0 + 0.35f * tw, y0 + th);
        tick.lineTo (x0 + tw, y0);
        g.setColour (glyphColour);
        g.strokePath (tick, roundStroke (scaled (metrics.strokeThickness)));
    }

    // A ticked item is set in the strong face and drawn twice, a little apart, which thickens it further.
    const auto menuFont = getPopupMenuFont();
    const auto font = isTicked ? theme.strongFont (menuFont.getHeight()) : menuFont;
    // Shortened once, before drawing, so that both passes of a ticked item show the same
    // characters. That is why drawText() is told not to add an ellipsis itself.
    const auto fitted = fitTextWithEllipsis (text, font, (float) textArea.getWidth());

    g.setColour (colour);
    g.setFont (font);
    g.drawText (fitted, textArea, juce::Justification::centredLeft, false);

    // The second pass uses a float rectangle because the offset, 0.6 by default, is less than a
    // pixel and would be lost in whole numbers.
    if (isTicked)
        g.drawText (fitted, textArea.toFloat().translated (scaled (metrics.boldOffset), 0.0f),
                    juce::Justification::centredLeft, false);
}

void LookAndFeel::drawPopupMenuItemWithFlag (juce::Graphics& g,
                                             const juce::Rectangle<int>& area,
                                             bool isHighlighted,
                                             bool subMenuOpen,
                                             const juce::PopupMenu::Item& item,
                                             const juce::PopupMenu::Options& options)
{
    // drawPopupMenuItem() has no parameter for this, so the flag travels around the base class in
    // a member. It must be cleared afterwards, or the next item painted by a direct call would be
    // marked as well.
    markedItem = subMenuOpen;
    // The base version is named explicitly: a virtual call would land in this class's override,
    // which calls this method again without end.
    juce::LookAndFeel_V4::drawPopupMenuItemWithOptions (g, area, isHighlighted, item, options);
    markedItem = false;
}

void LookAndFeel::drawPopupMenuItemWithOptions (juce::Graphics& g,
                                                const juce::Rectangle<int>& area,
                                                bool isHighlighted,
                                                const juce::PopupMenu::Item& item,
                                                const juce::PopupMenu::Options& options)
{
    // Only the highlighted item of a window can have its sub-menu open.
    auto subMenuOpen = false;

    // Closed windows leave the list only when another menu is prepared, so entries may have gone
    // null by now and are skipped. Items are looked for among each window's direct children.
    if (isHighlighted && item.subMenu != nullptr)
        for (const auto& window : menuWindows)
            if (window != nullptr)
                for (auto* const child : window->getChildren())
                    subMenuOpen = subMenuOpen || isExpandedItem (*child, item, area);

    drawPopupMenuItemWithFlag (g, area, isHighlighted, subMenuOpen, item, options);
}

juce::Font LookAndFeel::getPopupMenuFont()
{
    return theme.regularFont (scaled (menuFontHeight));
}

void LookAndFeel::drawPopupMenuUpDownArrow (juce::Graphics& g, int width, int height, bool isScrollUpArrow)
{
    const auto t = scaled (metrics.borderThickness);
    const auto fade = scaled (metrics.scrollFadeLength);
    const auto corner = scaled (metrics.menuCornerRadius);
    const auto w = (float) width;
    const auto h = (float) height;

    // The strip reaches over the first items it scrolls to, fading them out, and rounds only the menu's own corners.
    const auto extended = isScrollUpArrow ? juce::Rectangle<float> (0.0f, 0.0f, w, h + fade)
                                          : juce::Rectangle<float> (0.0f, -fade, w, h + fade);
    // Inset by the outline's thickness on every side, which is why the corner below loses the same
    // amount: 6 - 1 = 5 keeps it concentric with the menu's own.
    const juce::Rectangle<float> strip (extended.getX() + t, extended.getY() + t,
                                        std::max (extended.getWidth() - 2.0f * t, 0.0f),
                                        std::max (extended.getHeight() - 2.0f * t, 0.0f));
    const auto stripCorner = std::max (corner - t, 0.0f);
    juce::Path stripPath;
    stripPath.addRoundedRectangle (strip.getX(), strip.getY(), strip.getWidth(), strip.getHeight(), stripCorner,
                                   stripCorner, isScrollUpArrow, isScrollUpArrow, ! isScrollUpArrow, ! isScrollUpArrow);

    const auto background = findColour (juce::PopupMenu::backgroundColourId).withAlpha (1.0f);
    // The gradient is solid across the arrow's own strip and clears only beyond it. With a height
    // of 20 and a fade of 28, the upper strip is solid down to 20 and gone at 48; the lower one is
    // solid from 20 up to 0 and gone at -28.
    const auto innerEdge = isScrollUpArrow ? h : 0.0f;
    const auto fadedEdge = isScrollUpArrow ? h + fade : -fade;
    g.setGradientFill ({ background, 0.0f, innerEdge, background.withAlpha (0.0f), 0.0f, fadedEdge, false });
    g.fillPath (stripPath);

    // The strip covers the menu's outline, so the part of the outline that lies under it is drawn again.
    {
        const juce::Graphics::ScopedSaveState saved (g);
        // Clipping to the arrow's own bounds keeps the outline off the faded items.
        g.reduceClipRegion (0, 0, width, height);
        // Makes the rectangle long enough for its far edge and far corners to fall outside the
        // clip, leaving just the near edge and the two sides. With a corner of 6, a thickness of 1
        // and a height of 20 it ends at 27, and the far corners begin to curve at 20.5.
        const auto reach = corner + t;
        const auto outlined = isScrollUpArrow ? juce::Rectangle<float> (0.0f, 0.0f, w, h + reach)
                                              : juce::Rectangle<float> (0.0f, -reach, w, h + reach);
        g.setColour (findColour (menuOutlineColourId));
        g.drawRoundedRectangle ({ outlined.getX() + t / 2.0f, outlined.getY() + t / 2.0f,
                                  std::max (outlined.getWidth() - t, 0.0f), std::max (outlined.getHeight() - t, 0.0f) },
                                corner, t);
    }

    const auto cx = w / 2.0f;
    // Centres the chevron in the space left by the outline, which is at the top for the upper
    // strip and at the bottom for the lower one: 10.5 and 9.5 for a height of 20.
    const auto cy = (h - t) / 2.0f + (isScrollUpArrow ? t : 0.0f);
    const auto halfWidth = scaled (metrics.scrollChevronWidth) / 2.0f;
    // A negative half height flips the chevron, so the same three points make it point up.
    const auto halfHeight = scaled (metrics.scrollChevronHeight) / 2.0f * (isScrollUpArrow ? -1.0f : 1.0f);
    juce::Path chevron;
    chevron.startNewSubPath (cx - halfWidth, cy - halfHeight);
    chevron.lineTo (cx, cy + halfHeight);
    chevron.lineTo (cx + halfWidth, cy - halfHeight);
    g.setColour (findColour (juce::PopupMenu::textColourId).withMultipliedAlpha (metrics.glyphAlpha));
    g.strokePath (chevron, roundStroke (scaled (metrics.strokeThickness)));
}

void LookAndFeel::getIdealPopupMenuItemSize (
    const juce::String& text, bool isSeparator, int, int& idealWidth, int& idealHeight)
{
    const auto menuFont = getPopupMenuFont();
    const auto fontHeight = menuFont.getHeight();

    if (isSeparator)
    {
        idealWidth = separatorIdealWidth;
        // Half the height of an ordinary item: 16 against 32 for a font 20 high. The standard
        // height passed in is ignored.
        idealHeight = juce::roundToInt (fontHeight * metrics.menuItemHeightFactor * 0.5f);
        return;
    }

    // Wide enough for the item drawn ticked, in the strong face and twice, as for the plain one.
    const auto tickedWidth =
        std::ceil (measureText (theme.strongFont (fontHeight), text)) + std::ceil (scaled (metrics.boldOffset));
    // Rounded up, since losing a fraction of a pixel would make the text too wide for its area and
    // get it shortened when drawn.
    const auto plainWidth = std::ceil (measureText (menuFont, text));

    idealHeight = juce::roundToInt (fontHeight * metrics.menuItemHeightFactor);
    // At scale 1 the default sizes add 3 * 8 + 10 = 34. Drawing uses 30 of that: 4 for the item's
    // insets, 16 for the text padding and 10 for the tick column.
    idealWidth = (int) std::max (tickedWidth, plainWidth)
                 + juce::roundToInt (3.0f * scaled (metrics.menuTextPadding) + scaled (metrics.tickColumnWidth));
}

int LookAndFeel::getPopupMenuBorderSizeWithOptions (const juce::PopupMenu::Options& options)
{
    if (options.getParentComponent() != nullptr)
        return juce::roundToInt (scaled (embeddedMenuBorder));

    return juce::LookAndFeel_V4::getPopupMenuBorderSizeWithOptions (options);
}

int LookAndFeel::getSubMenuOverlap() const
{
    return juce::roundToInt (scaled (metrics.subMenuOverlap));
}

void LookAndFeel::preparePopupMenuWindow (juce::Component& newWindow)
{
    // Must come first: with dead and hidden windows gone, the last entry is the innermost open
    // menu, which can be taken as the parent below and used without a null check.
    menuWindows.removeIf ([] (const auto& window) { return window == nullptr || ! window->isVisible(); });

    // A menu shown inside the editor is marked opaque when the window system is thought to lack transparent windows,
    // which fills its rounded corners white first; inside a parent component it can always be transparent.
    if (newWindow.getParentComponent() != nullptr)
        newWindow.setOpaque (false);

    // A sub-menu is made while the window that opens it is open, and is placed beside it; any other window is a menu
    // of its own.
    if (! menuWindows.isEmpty())
    {
        const auto parent = menuWindows.getLast()->getScreenBounds();
        const auto child = newWindow.getScreenBounds();
        // Empty options have no parent component, so the call gives the border of a free-standing
        // menu. Adding the embedded border and 2 pixels makes the tolerance wide enough for either
        // kind.
        const auto reach = getPopupMenuBorderSizeWithOptions ({}) + juce::roundToInt (scaled (embeddedMenuBorder)) + 2;
        // Screen coordinates are compared, as the two windows need not share a parent. With a
        // parent from 100 to 300, a child starting at 298 is 2 away and opens to the right. If
        // neither side is close, or both are, the window stays where it is.
        const auto opensRight = std::abs (child.getX() - parent.getRight()) <= reach;
        const auto opensLeft = std::abs (child.getRight() - parent.getX()) <= reach;

        if (opensRight != opensLeft)
            newWindow.setTopLeftPosition (
                newWindow.getPosition().translated (opensRight ? -getSubMenuOverlap() : getSubMenuOverlap(), 0));
    }

    // Added only now, so that the window is not taken for its own parent above. The list does not
    // own it: the safe pointer turns null once the window is deleted.
    menuWindows.add (&newWindow);
}
} // namespace tarvik
