/*
 * Checks how the current preset, its modified mark and the shared library follow loads, edits,
 * slot changes, restores and steps. The fixture offers one instance as presets and state, and
 * counts announced changes in numChanges. A further StateInstance on the same root plays another
 * instance or a later session, which meets the first through the files on disk. Both suite names
 * are aliases of one fixture and merely group the tests.
 */
#include "PresetFixture.h"
#include "support/Threads.h"

using namespace test;
using Presets = PresetFixture;
using PresetLibrary = PresetFixture;
using tarvik::PresetOrigin, tarvik::PresetStatus;

TEST_F (Presets, ALoadIsOneStepAndAnEditMakesThePresetModified)
{
    EXPECT_FALSE (presets.isModified());

    presets.loadPresetById (factoryPreset ("Instrument/Acoustic Beauty"));
    presets.loadPresetById (factoryPreset ("Instrument/Acoustic Beauty"));
    // The second load changes no value and so adds no history step, but it is announced like the
    // first.
    EXPECT_EQ (state.historyIndex(), 1);
    EXPECT_EQ (numChanges, 2);
    EXPECT_EQ (currentName(), "Acoustic Beauty");

    set ("bypass", 1.0f);
    // The bypass isn't part of a preset, so switching it is no edit; mix is part of one.
    EXPECT_FALSE (presets.isModified());
    set ("mix", 1.0f);
    EXPECT_TRUE (presets.isModified());
    // A factory preset can't be overwritten, even when it has been edited.
    EXPECT_FALSE (presets.canSave());

    presets.revertToSaved();
    EXPECT_FALSE (presets.isModified());
}

TEST_F (Presets, EachSlotHasItsOwnAndACopyTakesItAlong)
{
    presets.loadPresetById (factoryPreset ("Choirs"));
    state.selectSlot (1);
    // A slot that is selected for the first time shows the preset of the slot it was reached from.
    EXPECT_EQ (currentName(), "Choirs");

    presets.loadPresetById (factoryPreset ("Pop Rivod"));
    state.selectSlot (0);
    EXPECT_EQ (currentName(), "Choirs");

    // The source comes first: slot 1 goes into slot 0, which is the selected one. The values must
    // travel with the name, or the preset would show as modified.
    state.copySlot (1, 0, {});
    EXPECT_EQ (currentName(), "Pop Rivod");
    EXPECT_FALSE (presets.isModified());
}

TEST_F (Presets, AProjectRemembersAModifiedPresetAndNoticesOneThatHasGone)
{
    StateInstance source (root);
    source.presets.saveAs ("Gone");
    source.state.selectSlot (1);
    source.presets.saveAs ("Kept");
    // Edits slot 1 after its save, so the session holds values that differ from the file of
    // "Kept".
    source.set ("drive", 0.9f);
    presetFile ("Gone").deleteFile();

    runOnAnotherThread ([&] { restore (state, save (source.state)); });
    // The restore ran on another thread, so its announcement waits for the message thread.
    // Dispatching delivers it, once.
    EXPECT_EQ (numChanges, 0);
    dispatchPendingMessages();
    EXPECT_EQ (numChanges, 1);

    EXPECT_EQ (presets.getCurrentPreset().id, userPreset ("Kept"));
    EXPECT_EQ (currentOrigin(), PresetOrigin::user);
    EXPECT_TRUE (presets.isModified());

    state.selectSlot (0);
    EXPECT_EQ (currentName(), "Gone");
    // The name comes from the session, as the file was deleted before the restore. The missing
    // file turns the origin from user to orphan.
    EXPECT_EQ (currentOrigin(), PresetOrigin::orphan);
}

TEST_F (Presets, AnOldProjectFindsItsPresetUnderTheEncodedName)
{
    putFile (presetFile ("Why?/A:B"), presetWithDrive ("1"));
    // Must come after the file is written, because starting an instance is what renames the file
    // to its encoded name.
    StateInstance later (root);

    restoreXml (later.state,
                R"(<ORV_SESSION><PRESETS><SLOT id="user:Why?/A:B" name="?" origin="user"/></PRESETS></ORV_SESSION>)");
    const auto current = later.presets.getCurrentPreset();

    // The session still holds the raw characters, so the id has to be translated to the renamed
    // file. The display name is decoded from that file name and replaces the "?" stored in the
    // slot.
    EXPECT_EQ (current.id, userPreset (juce::String::fromUTF8 ("Why\uff1f/A\ua789B")));
    EXPECT_EQ (current.displayName, "A:B");
    EXPECT_EQ (current.origin, PresetOrigin::user);
}

TEST_F (Presets, SteppingPassesOverWhatDoesNotLoadAndThroughTheBuiltInDefault)
{
    putFile (presetFile ("Broken"), "");
    putFile (presetFile ("Last"), presetWithDrive ("1"));

    // A user's default at the end of the list must not trap the steps there.
    presets.loadPresetById (userPreset ("Last"));
    presets.setAsDefault();

    // The list is a ring: Default, Perfect Rivod and so on to They/them Scream, Broken, Last.
    // Forward from Last wraps to Default, and back from Default wraps to Last. Between Last and
    // They/them Scream the steps pass over Broken in both directions.
    for (const auto& [delta, name] : { std::pair { 1, "Default" },
                                       { 1, "Perfect Rivod" },
                                       { -1, "Default" },
                                       { -1, "Last" },
                                       { -1, "They/them Scream" },
                                       { 1, "Last" } })
    {
        EXPECT_EQ (presets.step (delta), PresetStatus::ok);
        EXPECT_EQ (currentName(), name);
    }

    // With nothing loaded, a step forward gives Perfect Rivod, but a step back gives Default and
    // doesn't wrap to Last. A new instance is needed for each direction, since the first step
    // loads a preset.
    for (const auto& [delta, name] : { std::pair { 1, "Perfect Rivod" }, { -1, "Default" } })
    {
        StateInstance withoutPreset (root);
        withoutPreset.presets.step (delta);
        EXPECT_EQ (withoutPreset.presets.getCurrentPreset().displayName, name);
    }
}

TEST_F (Presets, AProviderAddsToThemAndCountsTowardsModified)
{
    juce::var colour = "red";

    presets.addExtraStateProvider (
        { "LOOK", [&] (juce::ValueTree& tree) { tree.setProperty ("colour", colour, nullptr); },
          [&] (const juce::ValueTree& tree) { colour = tree["colour"]; }, [&] { return colour; } });

    presets.saveAs ("Red");
    // Nothing tells presets about this assignment, so isModified has to ask the provider again
    // when it is called.
    colour = "blue";
    EXPECT_TRUE (presets.isModified());

    presets.revertToSaved();
    EXPECT_EQ (colour.toString(), "red");
    EXPECT_FALSE (presets.isModified());
}

TEST_F (PresetLibrary, TheUsersDefaultLoadsOrElseTheBuiltInOne)
{
    // False means that the built-in default was loaded in place of one chosen by the user.
    EXPECT_FALSE (presets.loadDefaultPreset());
    EXPECT_EQ (presets.setAsDefault().getErrorMessage(), "Save the preset first");

    set ("drive", 0.9f);
    presets.saveAs ("Mine");
    ASSERT_TRUE (presets.setAsDefault().wasOk());

    StateInstance later (root);
    EXPECT_TRUE (later.presets.loadDefaultPreset());
    EXPECT_EQ (later.get ("drive"), 0.9f);

    // The library still names "Mine" as the default, but its file is gone, so loading falls back
    // to the built-in state with drive at 0.5.
    presetFile ("Mine").deleteFile();
    EXPECT_FALSE (presets.loadDefaultPreset());
    EXPECT_EQ (get ("drive"), 0.5f);
    EXPECT_EQ (currentOrigin(), PresetOrigin::defaultState);
}

TEST_F (PresetLibrary, InstancesShareItWithoutLosingAnEdit)
{
    putFile (
        dataFile ("library.xml"),
        R"(<TARVIK_LIBRARY default="user:d"><FAV id="user:a"/><FAV id="?"/><OTHER id="user:x"/></TARVIK_LIBRARY>)");

    StateInstance other (root);
    EXPECT_TRUE (other.presets.isFavourite (userPreset ("a")));

    // Within one second, and leaving the size as it was.
    presets.setFavourite (userPreset ("a"), false);
    presets.setFavourite (userPreset ("b"), true);
    // The other instance last read the library while it held "a". It must read the file again
    // before it writes, or it would bring "a" back and lose "b".
    other.presets.setFavourite (userPreset ("c"), true);
    // Adding "c" a second time must not list it twice.
    presets.setFavourite (userPreset ("c"), true);

    for (auto* manager : { &presets, &other.presets })
    {
        EXPECT_THAT (manager->favourites(), testing::ElementsAre (userPreset ("b"), userPreset ("c")));
        // The default isn't touched by edits to the favourites, and it is kept although no preset
        // "d" exists.
        EXPECT_EQ (manager->defaultPresetId(), userPreset ("d"));
    }

    dataFile ("library.xml").deleteFile();
    // The favourites follow the file, so a copy in memory must not outlive it.
    EXPECT_TRUE (presets.favourites().empty());
}

TEST_F (PresetLibrary, AnUnreadableOneIsKept)
{
    // The closing root tag is missing, so this is not well-formed XML. The bytes must end up
    // unchanged under the second name before a new library takes the place of the old.
    putFile (dataFile ("library.xml"), "<TARVIK_LIBRARY><FAV id='user:a'/>");

    EXPECT_TRUE (presets.setFavourite (userPreset ("b"), true).wasOk());
    EXPECT_EQ (contentOf (dataFile ("library (unreadable).xml")), "<TARVIK_LIBRARY><FAV id='user:a'/>");
}
