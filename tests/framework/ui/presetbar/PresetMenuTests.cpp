/*
 * Checks what the preset bar's menu holds and what its entries do: banks and folders, ticks,
 * disabled entries, favourites, shortened names and the user folder. A menu is built from the
 * state at that moment, so a test changes the presets or the controller's options, asks for a new
 * menu and compares it as plain strings. level() writes out a single level and sub() walks down to
 * a nested one. Entries are also run after their menu has closed or the state has moved on, and
 * must still do the right thing.
 */
#include "PresetBarFixture.h"

#include "framework/ui/presetbar/MiddleEllipsis.h"
#include "support/Threads.h"

using namespace test;
using PresetMenu = PresetBarTest;
using testing::Contains, testing::ElementsAre, testing::Not;

namespace
{
using Menu = tarvik::Menu<tarvik::PresetId>;

/** One level of a menu: "text" for an item, with " (off)" or " (ticked)", "-" for a separator, "#text" for a header
    and "[name]" for a sub-menu, with "*" before it when the menu would show it ticked.
*/
std::vector<std::string> level (const Menu& menu)
{
    juce::StringArray items;

    for (const auto& item : menu.items)
    {
        switch (item.kind)
        {
            case Menu::Kind::separator: items.add ("-"); break;
            case Menu::Kind::sectionHeader: items.add ("#" + item.text); break;
            case Menu::Kind::subMenu:
                // The star comes from a search of everything inside the sub-menu, so a bank is
                // marked even when the ticked preset lies in one of its categories.
                items.add ((item.submenu->containsTickedValue() ? "*[" : "[") + item.text + "]");
                break;
            case Menu::Kind::value:
            case Menu::Kind::action:
                items.add (item.text + (item.enabled ? "" : " (off)") + (item.ticked ? " (ticked)" : ""));
                break;
        }
    }

    std::vector<std::string> result;

    for (const auto& item : items)
        result.push_back (item.toStdString());

    return result;
}

/** The sub-menu reached through the names. */
const Menu& sub (const Menu& menu, std::initializer_list<const char*> names)
{
    // The result refers into the given menu, which must outlive it. A temporary is enough within
    // one expression, as in level (sub (menu(), ...)).
    const auto* m = &menu;

    for (const auto* name : names)
    {
        const auto found = std::ranges::find_if (m->items, [&] (const Menu::Item& item)
                                                 { return item.kind == Menu::Kind::subMenu && item.text == name; });

        // gtest's ASSERT macros cannot be used in a function that returns a value. An exception
        // stops the test and is reported as its failure.
        if (found == m->items.end())
            throw std::runtime_error (std::string ("no sub-menu ") + name);

        m = found->submenu.get();
    }

    return *m;
}

/** As the product's header sets the bar up. */
void configureAsTheHeaderDoes (tarvik::PresetBarController& bar)
{
    bar.showRename = bar.showDelete = bar.showImportExport = bar.showInitPatch = bar.showFavourites = false;
    bar.showDefaultPreset = true;
    bar.userBankLabel = "User Presets";
    bar.menuAtLeastAnchorWidth = true;
}
} // namespace

TEST_F (PresetMenu, ItListsTheBanksByFolderAndTheUsersPresetsBelowThem)
{
    configureAsTheHeaderDoes (*controller);
    putFile (presetFile ("Solo"), presetWithDrive ("0.2"));
    putFile (presetFile ("Live/Vox/Take"), presetWithDrive ("0.3"));

    const auto built = menu();

    // Save, Revert To Saved and Set As User Default are off because no preset has been loaded yet.
    EXPECT_THAT (level (built), ElementsAre ("Default Preset", "-", "[Factory Presets]", "[Artist Presets]",
                                             "[User Presets]", "-", "Save (off)", "Save As...", "Revert To Saved (off)",
                                             "-", "Set As User Default (off)", "Open User Presets Folder"));

    // A category is a sub-menu of its bank; a preset without one sits in the bank itself.
    EXPECT_THAT (level (sub (built, { "Factory Presets" })), Contains ("Perfect Rivod"));
    EXPECT_THAT (level (sub (built, { "Factory Presets" })), Contains ("[Instrument]"));
    EXPECT_THAT (level (sub (built, { "Factory Presets", "Instrument" })), Contains ("Acoustic Beauty"));

    // A "/" in a preset's name is not a folder.
    EXPECT_THAT (level (sub (built, { "Artist Presets", "Raw Energy" })),
                 testing::IsSupersetOf ({ "He/him Rivod", "She/her Rivod", "They/them Scream" }));
    EXPECT_THAT (level (sub (built, { "Artist Presets", "Raw Energy" })), Not (Contains ("[They]")));

    // Presets come before folders within a level, so Solo stands above Live although it comes
    // later in the alphabet.
    EXPECT_THAT (level (sub (built, { "User Presets" })), ElementsAre ("Solo", "[Live]"));
    EXPECT_THAT (level (sub (built, { "User Presets", "Live", "Vox" })), ElementsAre ("Take"));
}

TEST_F (PresetMenu, EmptyPlacesSaySo)
{
    configureAsTheHeaderDoes (*controller);
    // Both banks are empty and differ only in the last field: with true the bank is listed and
    // holds a placeholder row, with false it is left out.
    presets.catalog.registerBank ({ "Guest", {}, true });
    presets.catalog.registerBank ({ "Unlisted", {}, false });

    const auto built = menu();

    EXPECT_THAT (level (built), Contains ("[Guest]"));
    EXPECT_THAT (level (built), Not (Contains ("[Unlisted]")));
    EXPECT_THAT (level (sub (built, { "Guest" })), ElementsAre ("No Presets Yet (off)"));
    // The user bank has its own wording for the placeholder, different from that of other empty
    // banks.
    EXPECT_THAT (level (sub (built, { "User Presets" })), ElementsAre ("No Presets Saved Yet (off)"));
}

TEST_F (PresetMenu, TicksShowTheCurrentPresetItsBankAndTheUsersDefault)
{
    configureAsTheHeaderDoes (*controller);
    // The slash in the preset's name is part of the id's path as well, so the path alone does not
    // tell where the folders end and the name begins.
    const tarvik::PresetId scream { tarvik::PresetId::Source::factory, "Artist Presets/Raw Energy/They/them Scream" };
    presets.loadPresetById (scream);

    auto built = menu();
    // The eight wildcards cover the rows from the user bank down, so only the marks matter here:
    // Default Preset has no tick, and only the bank with the current preset has a star.
    EXPECT_THAT (level (built),
                 ElementsAre ("Default Preset", "-", "[Factory Presets]", "*[Artist Presets]", testing::_, testing::_,
                              testing::_, testing::_, testing::_, testing::_, testing::_, testing::_));
    EXPECT_THAT (level (sub (built, { "Artist Presets", "Raw Energy" })), Contains ("They/them Scream (ticked)"));

    // Once the current preset is the user's default as well, the Default Preset row is ticked.
    presets.setAsDefault();
    EXPECT_EQ (level (menu()).front(), "Default Preset (ticked)");

    presets.initPatch();
    built = menu();
    EXPECT_EQ (level (built).front(), "Default Preset (ticked)");
    // The tick on the Default Preset row does not count as a ticked value, so no preset in any
    // bank is marked.
    EXPECT_FALSE (built.containsTickedValue());
}

TEST_F (PresetMenu, ActionsFollowTheirOptionsAndWhatTheCurrentPresetAllows)
{
    // What follows the separator after the last sub-menu.
    const auto actions = [this]
    {
        const auto all = level (menu());
        const auto lastSubMenu =
            std::find_if (all.rbegin(), all.rend(), [] (auto& item) { return item.ends_with ("]"); });
        // The search runs backwards and stops at the last sub-menu row. base() then points one
        // past it, at the separator, and + 1 skips that: from "[User Presets]", "-", "Save" the
        // result starts at "Save".
        return std::vector (lastSubMenu.base() + 1, all.end());
    };

    // Nothing is loaded, so the entries that need a preset are off, while Save As, Import, Export
    // and Init Patch need none.
    EXPECT_THAT (actions(),
                 ElementsAre ("Save (off)", "Save As...", "Rename... (off)", "Delete... (off)", "Revert To Saved (off)",
                              "-", "Import...", "Export...", "Add To Favourites (off)", "Set As User Default (off)",
                              "Init Patch", "Open User Presets Folder"));

    // A saved preset with an unsaved change turns all the entries on, and marking it as a
    // favourite turns Add into Remove.
    presets.saveAs ("Mine");
    set ("drive", 0.9f);
    presets.setFavourite (userPreset ("Mine"), true);

    EXPECT_THAT (actions(), ElementsAre ("Save", "Save As...", "Rename...", "Delete...", "Revert To Saved", "-",
                                         "Import...", "Export...", "Remove From Favourites", "Set As User Default",
                                         "Init Patch", "Open User Presets Folder"));

    choose ("Revert To Saved");
    // 0.5 is the value drive had when "Mine" was saved, before it was set to 0.9.
    EXPECT_EQ (get ("drive"), 0.5f);
    choose ("Init Patch");
    EXPECT_EQ (current().origin, tarvik::PresetOrigin::defaultState);

    controller->showSave = controller->showRevert = controller->showImportExport = false;
    // Init Patch has left the default state current, in which Rename and Delete would be off, so
    // the user preset is loaded again.
    presets.loadPresetById (userPreset ("Mine"));
    EXPECT_THAT (actions(), ElementsAre ("Save As...", "Rename...", "Delete...", "-", "Remove From Favourites",
                                         "Set As User Default", "Init Patch", "Open User Presets Folder"));
}

TEST_F (PresetMenu, FavouritesComeFirstInListOrderAndAreAddedOnce)
{
    putFile (presetFile ("Zed"), presetWithDrive ("0.2"));
    // There is no file for "Gone". It counts among the favourites but gets no row in the menu.
    presets.setFavourite (userPreset ("Gone"), true);
    presets.loadPresetById (userPreset ("Zed"));

    // Chosen from two openings of the menu.
    const auto first = menu(), second = menu();

    // Both menus were built before Zed was a favourite, so both offer to add it. Running the
    // second one must neither add it twice nor take it away again.
    for (const auto* built : { &first, &second })
        for (const auto& entry : built->entriesFor ({}, {}))
            if (entry.label == "Add To Favourites")
                entry.action();

    presets.loadPresetById (factoryPreset ("Pop Rivod"));
    presets.setFavourite (factoryPreset ("Pop Rivod"), true);

    // Gone, Zed and Pop Rivod.
    EXPECT_EQ (presets.favourites().size(), 3u);
    const auto top = level (menu());
    // Pop Rivod was added after Zed but stands above it: the rows follow the order of the preset
    // list and not that of adding.
    EXPECT_THAT (std::vector (top.begin(), top.begin() + 4),
                 ElementsAre ("#Favourites", "Pop Rivod (ticked)", "Zed", "-"));

    // This acts on the current preset, Pop Rivod, so Zed moves up to the row right below the
    // header.
    choose ("Remove From Favourites");
    EXPECT_EQ (level (menu())[1], "Zed");
}

TEST (MiddleEllipsis, KeepsHalfOfEachEndWithoutSpaceNextToTheEllipsis)
{
    const auto ellipsis = juce::String::charToString (0x2026);

    // The limit counts the characters kept, without the ellipsis. When it is odd the front gets
    // one more: 5 keeps "abc" and "ij", 4 keeps "ab" and "ij". A limit of 0 leaves the ellipsis
    // alone.
    for (const auto& [text, maxChars, expected] : { std::tuple { "abcdefghij", 5, "abc" + ellipsis + "ij" },
                                                    { "abc   defghij", 6, "abc" + ellipsis + "hij" },
                                                    { "ab     ghij", 4, "ab" + ellipsis + "ij" },
                                                    { "abcdefghij", 0, ellipsis } })
        EXPECT_EQ (tarvik::middleEllipsis (text, maxChars), expected) << text << " " << maxChars;
}

TEST_F (PresetMenu, LongUserNamesAreShortenedInTheMenuOnly)
{
    const juce::String name = "A very long name for a vocal ta"; // 31 characters
    presets.saveAs (name);

    const auto shown = level (sub (menu(), { "User Presets" })).front();
    // 15 characters stay in front and 14 behind. The "e" of "name" has gone and so has the space
    // after it, which would otherwise stand next to the ellipsis.
    EXPECT_EQ (shown,
               ("A very long nam" + juce::String::charToString (0x2026) + "for a vocal ta (ticked)").toStdString());
    EXPECT_EQ (controller->labelText(), name);

    // For the controller 0 turns shortening off, whereas middleEllipsis itself keeps nothing at 0.
    controller->maxMenuNameLength = 0;
    EXPECT_EQ (level (sub (menu(), { "User Presets" })).front(), name + " (ticked)");
}

TEST_F (PresetMenu, ChoosingAPresetLoadsItOrSaysWhyItCannot)
{
    auto anchor = std::make_unique<juce::Component>();
    anchor->setBounds (10, 10, 300, 30);
    host->addAndMakeVisible (*anchor);

    // The entries of the menu as it opens, chosen after it has closed again.
    const auto openAndChoose = [&] (const juce::String& label, const std::function<void()>& meanwhile)
    {
        controller->openMenu (*anchor);
        // Copied while the popup is open, since the entries are run only after it has been
        // dismissed.
        const auto entries = tarvik::e2e::openMenuEntries();
        juce::PopupMenu::dismissAllActiveMenus();
        dispatchPendingMessages();
        controller->setDialogHost (host.get());
        // Runs between opening the menu and choosing from it, so a case can change the disk under
        // an entry that has already been built.
        meanwhile();

        for (const auto& entry : entries)
            if (entry.label == label)
                return entry.action();

        ADD_FAILURE() << "no entry " << label;
    };

    putFile (presetFile ("Good"), presetWithDrive ("0.25"));
    openAndChoose ("User Presets/Good", [] {});
    EXPECT_EQ (get ("drive"), 0.25f);

    // Three ways to fail: a file that is no preset, a preset of another product and a file that
    // has vanished. The empty content marks the last case.
    for (const auto& [content, reason] :
         { std::pair { std::string ("not a preset"), "The file is not a valid preset." },
           { "<TARVIK_PRESET product='XYZ'/>", "That preset belongs to another plugin." },
           { "", "The preset file no longer exists." } })
    {
        const auto file = putFile (presetFile ("Bad"), content);
        const auto before = save (state);

        openAndChoose ("User Presets/Bad",
                       [&]
                       {
                           // The file exists when the menu is built, so it has an entry, and is
                           // deleted before that entry runs.
                           if (content.empty())
                               file.deleteFile();
                       });

        EXPECT_EQ (describeDialog(), "Couldn't load preset | " + std::string (reason) + " | OK");
        answer ("OK");
        // A failed load must leave the state untouched, not half replaced.
        EXPECT_EQ (save (state), before);

        if (! content.empty())
        {
            // A preset that failed to load stays listed but is greyed out; this is checked only in
            // the cases where its file still exists.
            EXPECT_THAT (rows(), Contains ("User Presets/Bad (off)"));
        }
    }
}

TEST_F (PresetMenu, OpeningTheUserFolderMakesItAndHandsItToTheDesktop)
{
    choose ("Open User Presets Folder");

    // Nothing has been saved in this test, so the entry itself has to create the folder before it
    // hands it over.
    EXPECT_TRUE (dataFile ("User Presets").isDirectory());
    // The fixture's launcher records the request, so what would have been opened can be checked
    // without opening it.
    ASSERT_EQ (launches.size(), 1u);
    EXPECT_EQ (launches.front().kind, platform::LaunchKind::folder);
    EXPECT_EQ (launches.front().target, dataFile ("User Presets").getFullPathName());
}
