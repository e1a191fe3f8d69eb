#include "framework/ui/menus/TipMenuItem.h"

#include "framework/ui/theme/LookAndFeel.h"
#include "framework/ui/theme/TestId.h"

namespace tarvik::detail
{
namespace
{
const juce::Identifier testIdProperty { "test-id" };
} // namespace

juce::String& highlightedTipItemId()
{
    static juce::String id;
    return id;
}

TipMenuItem::TipMenuItem (
    const juce::String& itemText, const juce::String& tipId, bool isTicked, bool isEnabled, bool opensExternally)
    : text (itemText),
      ticked (isTicked),
      enabled (isEnabled),
      external (opensExternally)
{
    if (tipId.isNotEmpty())
        setTestId (*this, tipId);

    // The row is drawn across the whole menu, beyond the border that the menu keeps around its items.
    setPaintingIsUnclipped (true);

    // The menu learns of clicks from the item that holds this one; a click caught here would never choose it.
    setInterceptsMouseClicks (false, false);
}

TipMenuItem::~TipMenuItem()
{
    clearHighlightId();
}

juce::String TipMenuItem::ownTestId() const
{
    return getProperties()[testIdProperty].toString();
}

void TipMenuItem::clearHighlightId()
{
    if (const auto id = ownTestId(); id.isNotEmpty() && highlightedTipItemId() == id)
        highlightedTipItemId().clear();
}

void TipMenuItem::getIdealSize (int& idealWidth, int& idealHeight)
{
    auto& looks = getLookAndFeel();
    looks.getIdealPopupMenuItemSize (text, false, 0, idealWidth, idealHeight);

    // Room for a gap and the glyph, which is as tall as about half the item.
    if (auto* const ours = dynamic_cast<LookAndFeel*> (&looks); ours != nullptr && external)
    {
        const auto& m = ours->metrics;
        const auto fontHeight = ours->getPopupMenuFont().getHeight();
        idealWidth +=
            juce::roundToInt (m.tipGlyphExtra * ours->uiScale + fontHeight * m.menuItemHeightFactor * m.tipGlyphFactor);
    }
}

void TipMenuItem::paint (juce::Graphics& g)
{
    auto row = getLocalBounds();

    if (auto* const parent = getParentComponent())
        row = { -getX(), 0, parent->getWidth(), getHeight() };

    const auto highlighted = isItemHighlighted();
    auto& looks = getLookAndFeel();
    looks.drawPopupMenuItem (g, row, false, enabled, highlighted, ticked, false, text, {}, nullptr, nullptr);

    if (auto* const ours = dynamic_cast<LookAndFeel*> (&looks); ours != nullptr && external)
        ours->drawExternalLinkGlyph (g, row, enabled, highlighted);

    // Painting is the one moment at which the item learns that it has become, or stopped being, the highlighted one.
    if (const auto id = ownTestId(); id.isNotEmpty())
    {
        if (highlighted)
            highlightedTipItemId() = id;
        else
            clearHighlightId();
    }
}
} // namespace tarvik::detail
