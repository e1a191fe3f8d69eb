/*
 * Checks how the preset bar's controller labels the current preset, steps through the library,
 * notices a file that has vanished, and lets go of the preset manager when it ends. The tests act
 * through the manager, the controller or the menu and read the result from the label, the current
 * preset, the menu rows or the disk. Controller and manager share one record of presets that
 * failed, so a failed load affects later stepping as well as the menu. The file watch is run by
 * calling its timer callback, so no test has to wait.
 */
#include "PresetBarFixture.h"

#include "framework/ui/presetbar/PresetScreen.h"
#include "support/Threads.h"

using namespace test;
using PresetBar = PresetBarTest;
using tarvik::PresetOrigin;

TEST_F (PresetBar, TheLabelNamesThePresetMarksAChangeAndFallsBackWhenThereIsNoName)
{
    EXPECT_EQ (controller->labelText(), "Presets");

    presets.initPatch();
    EXPECT_EQ (controller->labelText(), "Default Preset");

    presets.loadPresetById (factoryPreset ("Instrument/Acoustic Beauty"));
    EXPECT_EQ (controller->labelText(), "Acoustic Beauty");
    set ("mix", 1.0f);
    EXPECT_EQ (controller->labelText(), "Acoustic Beauty *");

    presets.saveAs ("Mine");
    set ("mix", 0.1f);
    // Deleting the current preset leaves its sound in place, now modified and without a name. The
    // label falls back to the general text and shows no asterisk, although isModified() is true.
    presets.deleteCurrent();
    EXPECT_TRUE (presets.isModified());
    EXPECT_EQ (controller->labelText(), "Presets");
}

namespace
{
/** The names that stepping one way from the built-in default passes, until it has come back there and beyond. */
std::vector<juce::String> stepAround (PresetBarTest& t, int delta, int numSteps)
{
    // The walk starts at the built-in default, which is not itself recorded; it appears as
    // "(default)" only when a step lands on it again.
    std::vector<juce::String> names;
    t.presets.initPatch();

    for (int i = 0; i < numSteps; ++i)
    {
        t.controller->step (delta);
        names.push_back (t.current().origin == PresetOrigin::defaultState ? "(default)" : t.current().displayName);
    }

    return names;
}
} // namespace

TEST_F (PresetBar, SteppingPassesEveryPresetAndTheDefaultWhereverTheUsersDefaultIs)
{
    putFile (presetFile ("Zed"), presetWithDrive ("0.25"));
    const auto entries = presets.catalog.listPresets();
    // 97 entries are there without any user preset, and Zed is the one added above.
    ASSERT_EQ (entries.size(), 97u + 1u);

    std::vector<juce::String> forwards;

    for (const auto& entry : entries)
        forwards.push_back (entry.displayName);

    // After the 98 presets come the default and then the first preset again, so the expected walk
    // is 100 steps long and shows that it wraps round.
    forwards.push_back ("(default)");
    forwards.push_back (forwards.front());

    // rbegin() + 2 skips the two names just appended, which leaves the 98 presets from last to
    // first. The default and the last preset follow, for 100 names again.
    auto backwards = std::vector (forwards.rbegin() + 2, forwards.rend());
    backwards.push_back ("(default)");
    backwards.push_back (backwards.front());

    // The empty id is the round before any user default is set. The first and last entries follow,
    // as they lie next to the point where the walk wraps round and a user default that took part
    // in the order would show.
    for (const auto& userDefault : { tarvik::PresetId {}, entries.front().id, entries.back().id })
    {
        if (userDefault.path.isNotEmpty())
        {
            ASSERT_EQ (presets.loadPresetById (userDefault), tarvik::PresetStatus::ok);
            ASSERT_TRUE (presets.setAsDefault().wasOk());
        }

        const auto steps = static_cast<int> (forwards.size());
        EXPECT_EQ (stepAround (*this, 1, steps), forwards) << userDefault.toString();
        EXPECT_EQ (stepAround (*this, -1, steps), backwards) << userDefault.toString();
    }

    EXPECT_EQ (describeDialog(), "(none)");
}

TEST_F (PresetBar, SteppingPassesOverAPresetThatFailedUntilItIsWrittenAgain)
{
    putFile (presetFile ("A"), presetWithDrive ("0.2"));
    putFile (presetFile ("B"), "not a preset");
    putFile (presetFile ("C"), presetWithDrive ("0.3"));

    presets.loadPresetById (userPreset ("A"));
    // The step meets B, cannot load it and goes on to C. B then counts as missing even though its
    // file is still on the disk, and the second walk from A passes it over as well.
    controller->step (1);
    EXPECT_EQ (current().displayName, "C");
    EXPECT_TRUE (presets.isMissing (userPreset ("B")));

    presets.loadPresetById (userPreset ("A"));
    controller->step (1);
    EXPECT_EQ (current().displayName, "C");

    // Saved over, it is no longer passed over, nor greyed out in the menu.
    presets.saveAs ("B");
    EXPECT_THAT (rows(), testing::Contains ("User Presets/B (ticked)"));
    presets.loadPresetById (userPreset ("A"));
    controller->step (1);
    EXPECT_EQ (current().displayName, "B");
}

TEST_F (PresetBar, AUserPresetDeletedOutsideShowsAsMissingAtTheNextWatchAndSaveWritesItBack)
{
    tarvik::PresetScreen strip ("preset");
    strip.setTooltip ("Choose a preset");
    strip.attach (*controller);

    set ("drive", 0.8f);
    presets.saveAs ("Mine");
    const auto content = contentOf (presetFile ("Mine"));

    // The watch polls every 2000 ms by itself. Calling timerCallback() below does the work of one
    // tick at once.
    auto& watch = controller->getFileWatch();
    EXPECT_TRUE (watch.isTimerRunning());
    EXPECT_EQ (watch.getTimerInterval(), 2000);

    presetFile ("Mine").deleteFile();
    watch.timerCallback();
    strip.refresh();

    EXPECT_TRUE (strip.isShowingMissing());
    EXPECT_EQ (strip.getProperties()["tarvik.tooltipKey"].toString(), "presetMissing");
    EXPECT_TRUE (strip.getTooltip().startsWith ("This preset has been moved, renamed or deleted"));
    EXPECT_EQ (strip.getLabel(), "Mine");
    // Losing the file leaves the parameters alone, which is why Save can write back exactly the
    // content the file had.
    EXPECT_EQ (get ("drive"), 0.8f);

    choose ("Save");
    EXPECT_EQ (contentOf (presetFile ("Mine")), content);
    watch.timerCallback();
    strip.refresh();

    // The strip's own tooltip, set before it was attached, comes back, and the property is removed
    // and not just emptied.
    EXPECT_FALSE (strip.isShowingMissing());
    EXPECT_FALSE (strip.getProperties().contains ("tarvik.tooltipKey"));
    EXPECT_EQ (strip.getTooltip(), "Choose a preset");
    EXPECT_EQ (current().origin, PresetOrigin::user);
}

TEST_F (PresetBar, ALibraryWarningIsShownOnceAndCountsOnlyWhenItWasShown)
{
    juce::String eighth = "User Presets";

    // Builds "User Presets/1/2/3/4/5/6/7/8". A preset in the eighth folder is still listed; one in
    // a ninth is skipped with a warning.
    for (int level = 1; level <= 8; ++level)
        eighth << "/" << level;

    putFile (dataFile (eighth + "/Kept.orvpreset"), presetWithDrive ("0.2"));
    putFile (dataFile (eighth + "/9/Deep.orvpreset"), presetWithDrive ("0.2"));

    // Without a host the warning cannot be shown, so building the menu here must not use it up.
    // The next build, with a host, shows it, and the one after that stays quiet.
    controller->setDialogHost (nullptr);
    menu();
    EXPECT_EQ (describeDialog(), "(none)");

    controller->setDialogHost (host.get());
    EXPECT_THAT (rows(), testing::Contains (eighth.toStdString() + "/Kept"));
    EXPECT_EQ (describeDialog(), "Preset library | preset folder deeper than 8 levels; skipped | OK");
    answer ("OK");

    menu();
    EXPECT_EQ (describeDialog(), "(none)");
}

TEST_F (PresetBar, OnceTheControllerHasGoneTheManagerCallsNothingAndMenuActionsDoNothing)
{
    presets.saveAs ("Mine");
    set ("drive", 0.9f);
    // Actions are collected in two ways, from a menu built directly and from an open popup. Both
    // sets outlive the controller, so running them must not reach into it.
    const auto built = menu();
    const auto before = save (state);

    auto anchor = std::make_unique<juce::Component>();
    anchor->setBounds (10, 10, 200, 30);
    host->addAndMakeVisible (*anchor);
    controller->openMenu (*anchor);
    const auto published = tarvik::e2e::openMenuEntries();
    ASSERT_FALSE (published.empty());

    controller.reset();
    // The manager lives on after the controller. A callback left in place would call into a
    // destroyed object at the next change or warning.
    EXPECT_EQ (presets.onChange, nullptr);
    EXPECT_EQ (presets.catalog.onWarning, nullptr);

    // Runs each entry that has an action, whether enabled or not; the checks below show that none
    // of them opened, launched, wrote or changed anything.
    for (const auto& entries : { built.entriesFor ({}, {}), published })
        for (const auto& entry : entries)
            if (entry.action != nullptr)
                entry.action();

    dispatchPendingMessages();
    EXPECT_EQ (describeDialog(), "(none)");
    EXPECT_TRUE (fileRequests.empty());
    EXPECT_TRUE (launches.empty());
    EXPECT_EQ (save (state), before);
    EXPECT_THAT (userFiles(), testing::ElementsAre ("Mine.orvpreset"));
    // The popup was opened on the local anchor, so it is dismissed and its messages are pumped
    // before the anchor goes out of scope.
    juce::PopupMenu::dismissAllActiveMenus();
    dispatchPendingMessages();
}
