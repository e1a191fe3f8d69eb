/*
 * Checks a menu of int values at three stages. First it is built into a popup, which is written
 * out as text and compared, while a registry ties the ids to values and actions. Then it is turned
 * into a flat list of labelled entries that can be run without a popup. Last, it is shown inside
 * the fixture's window and worked by key presses, with the choices collected in lists. Closing and
 * choosing go through messages, so the shown tests dispatch these before they check the outcome.
 */
#include "MenuFixture.h"

#include "support/Threads.h"

#include <optional>

using IntMenu = tarvik::Menu<int>;

namespace
{
/** The popup written out as text: "id text" for an item, "-" for a separator, "#text" for a header, "[text: ...]"
    for a sub-menu, "*" before a ticked item and "~" before one that draws itself.
*/
juce::String describePopup (const juce::PopupMenu& popup)
{
    juce::StringArray parts;

    for (juce::PopupMenu::MenuItemIterator it (popup); it.next();)
    {
        const auto& item = it.getItem();
        // The marks are written before the kind of item is known, so a ticked sub-menu reads
        // "*[Inner: ...]".
        juce::String part = juce::String (item.isTicked ? "*" : "") + (item.customComponent != nullptr ? "~" : "");

        if (item.isSeparator)
            part << "-";
        else if (item.isSectionHeader)
            part << "#" << item.text;
        else if (item.subMenu != nullptr)
            part << "[" << item.text << ": " << describePopup (*item.subMenu) << "]";
        else
            part << item.itemID << " " << item.text;

        parts.add (part);
    }

    return parts.joinIntoString (", ");
}

std::string describe (const juce::PopupMenu& popup)
{
    return describePopup (popup).toStdString();
}

std::string describe (const IntMenu& menu)
{
    // Building needs a registry to hand out ids, but only the layout is compared here, so it is
    // dropped.
    IntMenu::Registry registry;
    return describe (menu.build (registry));
}

std::vector<std::string> labelsOf (const std::vector<tarvik::e2e::MenuEntry>& entries)
{
    std::vector<std::string> labels;

    for (const auto& entry : entries)
        labels.push_back (entry.label.toStdString() + (entry.enabled ? "" : " (disabled)"));

    return labels;
}
} // namespace

TEST (Menu, IdsCountFromOneInDisplayOrderThroughSubMenus)
{
    IntMenu menu;
    menu.addItem ("Default", 10);
    auto& artists = menu.addSubMenu ("Artists");
    artists.addItem ("Warm", 20);
    artists.addItem ("Bright", 30);
    menu.addAction ("Save", [] {});

    IntMenu::Registry registry;
    const auto popup = menu.build (registry);

    // The sub-menu itself takes no id: Default is 1, Warm and Bright inside it are 2 and 3, and
    // Save goes on with 4. Values and actions share this one count but are kept in separate maps,
    // so 4 is missing from the values.
    EXPECT_EQ (describe (popup), "1 Default, [Artists: 2 Warm, 3 Bright], 4 Save");
    EXPECT_EQ (registry.values, (std::map<int, int> { { 1, 10 }, { 2, 20 }, { 3, 30 } }));
    ASSERT_EQ (registry.actions.size(), 1u);
    EXPECT_EQ (registry.actions.begin()->first, 4);
    EXPECT_EQ (registry.nextId, 5);
}

TEST (Menu, SubMenusAreSetApartFromValueItemsOnlyWhenAsked)
{
    const auto make = [] (bool separate, bool actionFirst)
    {
        IntMenu menu;
        menu.separateSubmenus = separate;

        if (actionFirst)
            menu.addAction ("Act", [] {});
        else
            menu.addItem ("First", 1);

        // The flag passes on to sub-menus made after it is set.
        auto& sub = menu.addSubMenu ("Sub");
        sub.addItem ("Inner", 2);
        sub.addSubMenu ("Deeper").addItem ("Deep", 3);
        menu.addItem ("Last", 4);
        return describe (menu);
    };

    // A separator goes in where a value item and a sub-menu meet, on either side. After the action
    // "Act" there is none, though "Last" behind the sub-menu still gets its own. "Deeper" ends its
    // menu, so nothing follows it.
    EXPECT_EQ (make (true, false), "1 First, -, [Sub: 2 Inner, -, [Deeper: 3 Deep]], -, 4 Last");
    EXPECT_EQ (make (true, true), "1 Act, [Sub: 2 Inner, -, [Deeper: 3 Deep]], -, 4 Last");
    EXPECT_EQ (make (false, false), "1 First, [Sub: 2 Inner, [Deeper: 3 Deep]], 4 Last");
}

TEST (Menu, ASubMenuIsTickedWhenItHoldsATickedValueAtAnyDepth)
{
    const auto make = [] (bool tick)
    {
        IntMenu menu;
        menu.tickSubmenus = tick;
        auto& outer = menu.addSubMenu ("Outer");
        outer.addItem ("Plain", 1);
        outer.addSubMenu ("Inner").addItem ("Chosen", 2, true);

        auto& actions = menu.addSubMenu ("Actions");
        actions.addAction (
            "Ticked action", [] {}, true, true);
        return describe (menu);
    };

    // The tick on value 2 carries up through Inner to Outer. A ticked action does not carry up, so
    // Actions stays plain. With the flag off the items keep their own ticks and only the sub-menus
    // lose theirs.
    EXPECT_EQ (make (true), "*[Outer: 1 Plain, *[Inner: *2 Chosen]], [Actions: *3 Ticked action]");
    EXPECT_EQ (make (false), "[Outer: 1 Plain, [Inner: *2 Chosen]], [Actions: *3 Ticked action]");
}

TEST (Menu, ActionsWithAHelpTextOrAnOutsideLinkDrawThemselves)
{
    IntMenu menu;
    menu.addItem ("Value", 1);
    menu.addAction ("Plain", [] {});
    // After the function come whether the action is enabled, whether it is ticked, and the id of
    // its help text.
    menu.addAction (
        "Helped", [] {}, true, false, "menu.helped");
    menu.addAction ("Web page", [] {});
    menu.items.back().external = true;
    menu.addSectionHeader ("Presets");

    EXPECT_EQ (describe (menu), "1 Value, 2 Plain, ~3 Helped, ~4 Web page, #Presets");
}

TEST (Menu, EntriesAreLabelledWithTheirSubMenusAndChooseAsTheItemsDo)
{
    IntMenu menu;
    menu.addItem ("Top", 1);
    menu.addSeparator();
    menu.addSectionHeader ("Banks");
    auto& outer = menu.addSubMenu ("Outer");
    outer.addSubMenu ("Inner").addItem ("Deep", 7);
    int actionsRun = 0;
    outer.addAction (
        "Off", [&] { ++actionsRun; }, false);

    std::vector<int> chosen;
    const auto entries = menu.entriesFor ([&] (const int& v) { chosen.push_back (v); }, "Presets/");

    // The separator, the header and the sub-menus give no entries of their own. The sub-menu names
    // join the label as a path behind the prefix, so Deep becomes "Presets/" + "Outer/" + "Inner/"
    // + "Deep".
    EXPECT_EQ (labelsOf (entries), (std::vector<std::string> { "Presets/Top", "Presets/Outer/Inner/Deep",
                                                               "Presets/Outer/Off (disabled)" }));

    // Runs the disabled entry too: being disabled is only reported, and whoever runs an entry has
    // to look at it first. That is why actionsRun ends at 1.
    for (const auto& entry : entries)
        entry.action();

    EXPECT_EQ (chosen, (std::vector<int> { 1, 7 }));
    EXPECT_EQ (actionsRun, 1);

    // Without a callback a value entry does nothing.
    menu.entriesFor ({}, {}).front().action();
}

TEST (Menu, AMenuClosedLateLeavesTheEntriesOfOneShownSince)
{
    // The result stands for this one showing. The second call takes its place, so ending the first
    // must not withdraw what the second has put there.
    const auto first = tarvik::detail::beginShowing ({ { "First", {}, true } });
    tarvik::detail::beginShowing ({ { "Second", {}, true } });

    tarvik::detail::endShowing (first);
    EXPECT_EQ (labelsOf (tarvik::e2e::openMenuEntries()), std::vector<std::string> { "Second" });
}

TEST (Menu, MenusAttachToTheOutermostScaledAncestorElseTheEditorElseTheWindow)
{
    juce::Component top, scaledOuter, scaledInner, leaf;
    top.addChildComponent (scaledOuter);
    scaledOuter.addChildComponent (scaledInner);
    scaledInner.addChildComponent (leaf);

    EXPECT_EQ (tarvik::findMenuParent (nullptr), nullptr);
    EXPECT_EQ (tarvik::findMenuParent (&leaf), &top);

    scaledInner.setTransform (juce::AffineTransform::scale (0.5f));
    EXPECT_EQ (tarvik::findMenuParent (&leaf), &scaledInner);

    scaledOuter.setTransform (juce::AffineTransform::scale (0.4f));
    EXPECT_EQ (tarvik::findMenuParent (&leaf), &scaledOuter);
    // The search takes in the component itself, not only those above it.
    EXPECT_EQ (tarvik::findMenuParent (&scaledOuter), &scaledOuter);
}

namespace
{
/** A look and feel at the scale, on a component, that a tip item can be measured in. */
struct MeasuredItem
{
    explicit MeasuredItem (float uiScale, bool external)
        : lookAndFeel (uiScale),
          item ("See Our Products", {}, false, true, external)
    {
        // The item finds its look and feel through its parent, so both steps have to come before
        // it is measured.
        holder.setLookAndFeel (&lookAndFeel);
        holder.addAndMakeVisible (item);
        item.getIdealSize (width, height);
    }

    ~MeasuredItem() { holder.setLookAndFeel (nullptr); }

    // Declared first so that it outlives the holder and the item, which use it.
    tarvik::LookAndFeel lookAndFeel;
    juce::Component holder;
    tarvik::detail::TipMenuItem item;
    int width = 0, height = 0;
};
} // namespace

TEST (Menu, AnItemThatLeavesThePluginIsWiderByAGapAndItsGlyph)
{
    // A plain TEST has no fixture to hand in the fonts that the text is measured with.
    test::handInFonts();

    // At scale 1: 16 + 20 x 1.6 x 0.52 = 32.64; at scale 2 both halves double, to 65.28.
    for (const auto& [uiScale, extra] : { std::pair { 1.0f, 33 }, { 2.0f, 65 } })
    {
        const MeasuredItem plain { uiScale, false }, external { uiScale, true };
        // Both items have the same text, so its width cancels out and only the gap and glyph
        // remain, in whole pixels: 33 for 32.64 and 65 for 65.28.
        EXPECT_EQ (external.width - plain.width, extra) << uiScale;
        EXPECT_EQ (external.height, plain.height);
        EXPECT_EQ (plain.height, juce::roundToInt (20.0f * uiScale * 1.6f));
    }
}

namespace
{
/** Values chosen and actions run by the menus that a test shows. */
struct Choices
{
    std::function<void (const int&)> callback()
    {
        return [this] (const int& v) { values.push_back (v); };
    }

    std::function<void()> action (const juce::String& name)
    {
        // Keeps a copy of the name but only a pointer to this object, so a Choices must stay where
        // it is while a menu can still call it.
        return [this, name] { actions.push_back (name.toStdString()); };
    }

    std::vector<int> values;
    std::vector<std::string> actions;
};

/** Paints every open menu window, as the screen would on its next frame. */
void paintMenus (test::MenuTest& t)
{
    for (auto* const menu : t.openMenuWindows())
        test::render (menu->getWidth(), menu->getHeight(),
                      [menu] (juce::Graphics& g) { menu->paintEntireComponent (g, false); });
}
} // namespace

using ShownMenu = test::MenuTest;

TEST_F (ShownMenu, TheKeyboardAloneChoosesValuesAndActionsAndEscapeChoosesNothing)
{
    Choices choices;
    const auto make = [&]
    {
        IntMenu menu;
        menu.addItem ("Rec", 1);
        menu.addItem ("Mod", 2);
        menu.addSeparator();
        menu.addAction ("About", choices.action ("about"), true, false, "menu.about");
        return menu;
    };

    // Nothing is highlighted at first, so the first Down lands on Rec and the second on Mod, which
    // has value 2. The third passes over the separator to About, which runs its action and hands
    // the callback no value.
    for (const auto& [keys, values, actions] :
         { std::tuple { 2, std::vector<int> { 2 }, std::vector<std::string> {} },
           std::tuple { 3, std::vector<int> {}, std::vector<std::string> { "about" } } })
    {
        // Empties the lists in place, so functions made from this object earlier stay valid.
        choices = {};
        // The menu is a temporary that is gone after this statement, while its popup stays open.
        // Whatever a later choice needs has to be kept by the showing itself.
        make().show (button.get(), choices.callback());
        ASSERT_EQ (openMenuWindows().size(), 1u);

        for (int i = 0; i < keys; ++i)
            press (juce::KeyPress (juce::KeyPress::downKey));

        press (juce::KeyPress (juce::KeyPress::returnKey));
        test::dispatchMessagesUntil ([&] { return openMenuWindows().empty(); });

        EXPECT_EQ (choices.values, values) << keys;
        EXPECT_EQ (choices.actions, actions) << keys;
        EXPECT_TRUE (tarvik::e2e::openMenuEntries().empty());
    }

    choices = {};
    make().show (button.get(), choices.callback());
    EXPECT_EQ (tarvik::e2e::openMenuEntries().size(), 3u);
    // Highlights Rec first, so that Escape has something it could wrongly choose.
    press (juce::KeyPress (juce::KeyPress::downKey));
    press (juce::KeyPress (juce::KeyPress::escapeKey));
    EXPECT_TRUE (test::dispatchMessagesUntil ([&] { return openMenuWindows().empty(); }));
    // A choice could still arrive by message after the window has closed, so the lists are checked
    // only once nothing is pending.
    test::dispatchPendingMessages();

    EXPECT_TRUE (choices.values.empty());
    EXPECT_TRUE (choices.actions.empty());
    EXPECT_TRUE (tarvik::e2e::openMenuEntries().empty()) << "a dismissed menu withdraws its entries";
}

TEST_F (ShownMenu, TheKeyboardReachesItemsOfASubMenu)
{
    Choices choices;
    IntMenu menu;
    menu.addItem ("Default", 1);
    auto& artists = menu.addSubMenu ("Artists");
    artists.addItem ("Warm", 2);
    artists.addItem ("Bright", 3);
    menu.show (button.get(), choices.callback());

    // The first Down highlights Default, the second Artists, and Right opens it.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::downKey, juce::KeyPress::rightKey })
        press (juce::KeyPress (key));

    ASSERT_EQ (openMenuWindows().size(), 2u) << "the sub-menu opens";

    // The sub-menu opens with its first item highlighted.
    for (const auto key : { juce::KeyPress::downKey, juce::KeyPress::returnKey })
        press (juce::KeyPress (key));

    test::dispatchMessagesUntil ([&] { return openMenuWindows().empty(); });
    EXPECT_EQ (choices.values, std::vector<int> { 3 });
}

TEST_F (ShownMenu, ADisabledItemWithAHelpTextCannotBeChosen)
{
    Choices choices;
    IntMenu menu;
    menu.addAction ("Export", choices.action ("export"), false, false, "menu.export");
    menu.show (button.get(), choices.callback());

    auto* const item = itemReading ("Export");
    ASSERT_NE (item, nullptr);
    // The item must not offer the press action either, or assistive tools could choose what the
    // keyboard cannot.
    EXPECT_EQ (item->getAccessibilityHandler()->getActions().contains (juce::AccessibilityActionType::press), false);

    press (juce::KeyPress (juce::KeyPress::downKey));
    press (juce::KeyPress (juce::KeyPress::returnKey));
    // No waiting for the menu to close here, as it is expected to stay open.
    test::dispatchPendingMessages();

    EXPECT_EQ (openMenuWindows().size(), 1u) << "nothing could be highlighted, so nothing closed the menu";
    EXPECT_TRUE (choices.actions.empty());
}

TEST_F (ShownMenu, TheHighlightedHelpedItemPublishesItsTipId)
{
    IntMenu menu;
    menu.addAction (
        "Settings", [] {}, true, false, "menu.settings");
    menu.addAction ("About", [] {});
    menu.show (button.get(), {});
    // Painted before each look at the id while the menu is open, so that whatever an item does on
    // being painted has been done.
    paintMenus (*this);
    EXPECT_EQ (tarvik::detail::highlightedTipItemId(), "");

    press (juce::KeyPress (juce::KeyPress::downKey));
    paintMenus (*this);
    EXPECT_EQ (tarvik::detail::highlightedTipItemId(), "menu.settings");

    press (juce::KeyPress (juce::KeyPress::downKey));
    paintMenus (*this);
    // About has no help text, so moving on to it must clear the id that Settings left.
    EXPECT_EQ (tarvik::detail::highlightedTipItemId(), "");

    press (juce::KeyPress (juce::KeyPress::upKey));
    paintMenus (*this);
    EXPECT_EQ (tarvik::detail::highlightedTipItemId(), "menu.settings");

    press (juce::KeyPress (juce::KeyPress::escapeKey));
    test::dispatchPendingMessages();
    // Closing the menu clears the id without another painting.
    EXPECT_EQ (tarvik::detail::highlightedTipItemId(), "");
}

TEST_F (ShownMenu, AMenuWhoseControlIsGoneChoosesNothing)
{
    Choices choices;
    IntMenu menu;
    menu.addItem ("Rec", 1);
    menu.addAction ("About", choices.action ("about"));
    menu.show (button.get(), choices.callback());
    const auto entries = tarvik::e2e::openMenuEntries();
    ASSERT_EQ (entries.size(), 2u);

    // As when the editor that held the control closed while the menu stayed open.
    button.reset();

    // The entries may be withdrawn or may merely do nothing once the control is gone; either way,
    // running what is left must choose nothing.
    for (const auto& entry : tarvik::e2e::openMenuEntries())
        entry.action();

    // With the control still there, these two keys would choose Rec and add 1 to the values.
    press (juce::KeyPress (juce::KeyPress::downKey));
    press (juce::KeyPress (juce::KeyPress::returnKey));
    test::dispatchMessagesUntil ([&] { return openMenuWindows().empty(); });
    test::dispatchPendingMessages();

    EXPECT_TRUE (choices.values.empty());
    EXPECT_TRUE (choices.actions.empty());
    EXPECT_TRUE (tarvik::e2e::openMenuEntries().empty());
}

TEST_F (ShownMenu, AMenuCanBeAtLeastAsWideAsItsControl)
{
    for (const auto match : { false, true })
    {
        IntMenu menu;
        menu.matchTargetWidth = match;
        menu.addItem ("A", 1);
        menu.show (button.get(), {});
        ASSERT_EQ (openMenuWindows().size(), 1u);
        // The one-letter item has to come out narrower than the 160 wide button when the flag is
        // off, or the check would not show that the flag does anything.
        EXPECT_EQ (openMenuWindows().front()->getWidth() >= button->getWidth(), match);
        juce::PopupMenu::dismissAllActiveMenus();
        // Waits until this menu is gone, as the next round expects to find exactly one open.
        test::dispatchMessagesUntil ([&] { return openMenuWindows().empty(); });
    }
}
