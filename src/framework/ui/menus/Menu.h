#pragma once

#include "framework/ui/menus/MenuEntry.h"
#include "framework/ui/menus/MenuPresentation.h"
#include "framework/ui/menus/TipMenuItem.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tarvik
{
namespace detail
{
/** Publishes the entries of a menu that is being shown, in place of any others, empties the highlighted tip id, and
    returns the number of this showing.
*/
int beginShowing (std::vector<e2e::MenuEntry> entries);

/** Empties the published entries and the highlighted tip id, unless another menu has been shown since. */
void endShowing (int showing);

/** Remembers whether a menu was opened from a component and whether that component is still there. */
class TargetWatch
{
public:
    explicit TargetWatch (juce::Component* target) : component (target), hadTarget (target != nullptr) {}

    /** Whether the menu was opened from a component that has since been deleted, with the editor around it. */
    bool isGone() const { return hadTarget && component == nullptr; }

    /** The action, made to do nothing once the target is gone. */
    std::function<void()> guard (std::function<void()> action) const;

private:
    juce::Component::SafePointer<juce::Component> component;
    bool hadTarget;
};

/** The options that a menu opened from the target is shown with. */
juce::PopupMenu::Options
menuOptions (juce::Component* target, MenuStyle style, juce::Component* parent, bool matchTargetWidth);

/** Adds an item that draws itself, for an action with a help text or one that opens something outside the plug-in. */
void addTipItem (juce::PopupMenu& popup,
                 int itemId,
                 const juce::String& text,
                 const juce::String& tipId,
                 bool ticked,
                 bool enabled,
                 bool external);
} // namespace detail

/** A popup menu described as a list of items, turned into a fresh juce::PopupMenu each time it is shown. Value items
    select a T through the one callback given to show(); action items run their own function. While it is open its
    items are published as e2e::MenuEntry values, and the highlighted item's tip id as detail::highlightedTipItemId().

    The result arrives later, once the menu closes. If the component it was opened from has been deleted by then, as
    when the editor closed, nothing is selected and no action runs. Message thread only.
*/
template <typename T>
class Menu
{
public:
    enum class Kind : int
    {
        value = 0,
        action = 1,
        separator = 2,
        sectionHeader = 3,
        subMenu = 4
    };

    struct Item
    {
        Kind kind = Kind::value;
        juce::String text;
        T value {};
        bool ticked = false;
        bool enabled = true;
        juce::String tipId;
        bool external = false; ///< It opens something outside the plug-in, such as a web page.
        std::function<void()> action;
        std::unique_ptr<Menu> submenu;
    };

    /** The selection ids of one showing, handed out in display order from 1, sub-menus included. */
    struct Registry
    {
        int nextId = 1;
        std::map<int, T> values;
        std::map<int, std::function<void()>> actions;
    };

    using SelectionCallback = std::function<void (const T&)>;

    void addItem (const juce::String& text, const T& value, bool ticked = false, bool enabled = true)
    {
        auto& item = items.emplace_back();
        item.kind = Kind::value;
        item.text = text;
        item.value = value;
        item.ticked = ticked;
        item.enabled = enabled;
    }

    /** To make it open something outside the plug-in, set the last item's external flag right after adding it. */
    void addAction (const juce::String& text,
                    // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved, where the check cannot see
                    std::function<void()> action,
                    bool enabled = true,
                    bool ticked = false,
                    const juce::String& tipId = {})
    {
        auto& item = items.emplace_back();
        item.kind = Kind::action;
        item.text = text;
        item.action = std::move (action);
        item.enabled = enabled;
        item.ticked = ticked;
        item.tipId = tipId;
    }

    void addSeparator() { items.emplace_back().kind = Kind::separator; }

    void addSectionHeader (const juce::String& text)
    {
        auto& item = items.emplace_back();
        item.kind = Kind::sectionHeader;
        item.text = text;
    }

    /** Appends a sub-menu, which separates and ticks its own sub-menus as this one does, for the caller to fill. */
    Menu& addSubMenu (const juce::String& name)
    {
        auto& item = items.emplace_back();
        item.kind = Kind::subMenu;
        item.text = name;
        item.submenu = std::make_unique<Menu>();
        item.submenu->separateSubmenus = separateSubmenus;
        item.submenu->tickSubmenus = tickSubmenus;
        return *item.submenu;
    }

    /** Shows the menu from the target as the first of its ancestors that presents menus says; without one, embedded in
        the parent that findMenuParent() picks.
    */
    void show (juce::Component* target, SelectionCallback onSelect)
    {
        auto style = MenuStyle::embedded;
        juce::Component* parent = nullptr;

        if (auto* const presentation = findMenuPresentation (target))
        {
            style = presentation->menuStyle();
            parent = presentation->menuParent();
        }

        showResolved (target, std::move (onSelect), style, parent);
    }

    /** Shows the menu from the target, which may be null, in the style and, when embedded, inside the parent (or the
        one findMenuParent() picks when that is null).
    */
    void showResolved (juce::Component* target, SelectionCallback onSelect, MenuStyle style, juce::Component* parent)
    {
        auto registry = std::make_shared<Registry>();
        auto popup = build (*registry);

        if (target != nullptr)
            popup.setLookAndFeel (&target->getLookAndFeel());

        const detail::TargetWatch watch { target };
        auto entries = entriesFor (onSelect, {});

        // A test may choose an entry after the editor has gone but before the menu's result has arrived.
        for (auto& entry : entries)
            entry.action = watch.guard (std::move (entry.action));

        const auto showing = detail::beginShowing (std::move (entries));

        popup.showMenuAsync (detail::menuOptions (target, style, parent, matchTargetWidth),
                             [registry, onSelect = std::move (onSelect), watch, showing] (int chosenId)
                             {
                                 detail::endShowing (showing);

                                 if (chosenId < 1 || watch.isGone())
                                     return;

                                 if (const auto action = registry->actions.find (chosenId);
                                     action != registry->actions.end())
                                 {
                                     if (action->second)
                                         action->second();
                                 }
                                 else if (const auto value = registry->values.find (chosenId);
                                          value != registry->values.end() && onSelect)
                                 {
                                     onSelect (value->second);
                                 }
                             });
    }

    /** The items as published while the menu is open, in display order, each label after the prefix. */
    std::vector<e2e::MenuEntry> entriesFor (const SelectionCallback& onSelect, const juce::String& prefix) const
    {
        std::vector<e2e::MenuEntry> entries;

        for (const auto& item : items)
        {
            switch (item.kind)
            {
                case Kind::value:
                    entries.push_back ({ prefix + item.text,
                                         [onSelect, value = item.value]
                                         {
                                             if (onSelect)
                                                 onSelect (value);
                                         },
                                         item.enabled });
                    break;

                case Kind::action: entries.push_back ({ prefix + item.text, item.action, item.enabled }); break;

                case Kind::subMenu:
                    for (auto& entry : item.submenu->entriesFor (onSelect, prefix + item.text + "/"))
                        entries.push_back (std::move (entry));
                    break;

                case Kind::separator:
                case Kind::sectionHeader: break;
            }
        }

        return entries;
    }

    /** The popup for one showing, its items numbered in the registry. */
    juce::PopupMenu build (Registry& registry) const
    {
        juce::PopupMenu popup;
        auto previous = Kind::separator;

        for (const auto& item : items)
        {
            const auto betweenValueAndSubMenu = (previous == Kind::value && item.kind == Kind::subMenu)
                                                || (previous == Kind::subMenu && item.kind == Kind::value);

            if (separateSubmenus && betweenValueAndSubMenu)
                popup.addSeparator();

            previous = item.kind;

            switch (item.kind)
            {
                case Kind::value:
                {
                    const auto id = registry.nextId++;
                    registry.values.emplace (id, item.value);
                    popup.addItem (id, item.text, item.enabled, item.ticked);
                    break;
                }

                case Kind::action:
                {
                    const auto id = registry.nextId++;
                    registry.actions.emplace (id, item.action);

                    if (item.tipId.isEmpty() && ! item.external)
                        popup.addItem (id, item.text, item.enabled, item.ticked);
                    else
                        detail::addTipItem (popup, id, item.text, item.tipId, item.ticked, item.enabled, item.external);

                    break;
                }

                case Kind::separator: popup.addSeparator(); break;
                case Kind::sectionHeader: popup.addSectionHeader (item.text); break;

                case Kind::subMenu:
                {
                    const auto ticked = tickSubmenus && item.submenu->containsTickedValue();
                    popup.addSubMenu (item.text, item.submenu->build (registry), true, nullptr, ticked, 0);
                    break;
                }
            }
        }

        return popup;
    }

    /** Whether a value item is ticked here or in a sub-menu at any depth. */
    bool containsTickedValue() const
    {
        for (const auto& item : items)
            if ((item.kind == Kind::value && item.ticked)
                || (item.kind == Kind::subMenu && item.submenu->containsTickedValue()))
                return true;

        return false;
    }

    std::vector<Item> items;

    /** The open menu is at least as wide as the component it opens from. */
    bool matchTargetWidth = false;

    /** A separator goes between a value item and a sub-menu that follows it, and the other way round. */
    bool separateSubmenus = false;

    /** A sub-menu shows a tick when it holds a ticked value item at any depth. */
    bool tickSubmenus = false;
};
} // namespace tarvik
