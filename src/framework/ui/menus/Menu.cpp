#include "framework/ui/menus/Menu.h"

namespace tarvik
{
namespace e2e
{
std::vector<MenuEntry>& openMenuEntries()
{
    static std::vector<MenuEntry> entries;
    return entries;
}
} // namespace e2e

namespace detail
{
namespace
{
int& latestShowing()
{
    static int showing = 0;
    return showing;
}
} // namespace

int beginShowing (std::vector<e2e::MenuEntry> entries)
{
    e2e::openMenuEntries() = std::move (entries);
    highlightedTipItemId().clear();
    return ++latestShowing();
}

void endShowing (int showing)
{
    // A menu closed late, after another was shown, must not take away what the newer one published.
    if (showing != latestShowing())
        return;

    e2e::openMenuEntries().clear();
    highlightedTipItemId().clear();
}

std::function<void()> TargetWatch::guard (std::function<void()> action) const
{
    return [watch = *this, action = std::move (action)]
    {
        if (! watch.isGone() && action)
            action();
    };
}

juce::PopupMenu::Options
menuOptions (juce::Component* target, MenuStyle style, juce::Component* parent, bool matchTargetWidth)
{
    auto options = juce::PopupMenu::Options().withMaximumNumColumns (1);

    if (target != nullptr)
        options = options.withTargetComponent (target);

    if (style == MenuStyle::embedded)
    {
        if (parent == nullptr)
            parent = findMenuParent (target);

        if (parent != nullptr)
            options = options.withParentComponent (parent);
    }
    else
    {
        parent = nullptr;
    }

    if (matchTargetWidth && target != nullptr)
    {
        // The menu is laid out in its parent's pixels, which the canvas scales.
        const auto width = parent != nullptr ? parent->getLocalArea (target, target->getLocalBounds()).getWidth()
                                             : target->getScreenBounds().getWidth();
        options = options.withMinimumWidth (width);
    }

    return options;
}

void addTipItem (juce::PopupMenu& popup,
                 int itemId,
                 const juce::String& text,
                 const juce::String& tipId,
                 bool ticked,
                 bool enabled,
                 bool external)
{
    juce::PopupMenu::Item item;
    item.itemID = itemId;

    // The text names the item for screen readers; the item draws it itself. A disabled item must not be chosen, by
    // mouse or keys, so the menu is told that it is disabled rather than only the drawing.
    item.text = text;
    item.isEnabled = enabled;
    item.isTicked = ticked;
    item.customComponent = new TipMenuItem (text, tipId, ticked, enabled, external);
    popup.addItem (std::move (item));
}
} // namespace detail
} // namespace tarvik
