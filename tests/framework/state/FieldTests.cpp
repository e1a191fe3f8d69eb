/*
 * Sets fields of a sample state and follows each change into callbacks, history, resets and
 * presets. The fields differ in reach: voices travels with presets, linked is reset only in full
 * mode, and seed, page and zoom outlast even that. The state comes from the fixture, and a second
 * instance receives the presets.
 */
#include "StateFixture.h"

using Fields = test::StateFixture;
using testing::ElementsAre;

TEST_F (Fields, SetClampsAndReportsOnlyRealChanges)
{
    std::vector<int> reported;
    state.voices.onChange = [&] (int value) { reported.push_back (value); };

    // The field starts at 2 and is limited to 1 to 8. So 2 changes nothing, 99 becomes 8, 8
    // changes nothing and -5 becomes 1, which makes two calls and two history entries.
    for (const auto value : { 2, 99, 8, -5 })
        state.voices.set (value, "Voices");

    EXPECT_THAT (reported, ElementsAre (8, 1));
    EXPECT_EQ (history(), "Voices|Voices");
}

TEST_F (Fields, AFullResetSparesWhatIsNotTheProjectsOrAsksToBeKept)
{
    EXPECT_EQ (test::SampleState().voices.get(), 1) << "the default, until a reset stores the factory default";

    for (auto* field : { &state.voices, &state.seed, &state.page, &state.zoom })
        field->set (5);

    state.linked.set (true);
    set ("gain", 1.0f);
    set ("mute", 1.0f);

    // Takes back voices and gain, which belong to a preset, and leaves linked alone.
    state.resetToDefaults (tarvik::State::ResetMode::presetOnly);
    EXPECT_EQ (state.voices.get(), 2);
    EXPECT_EQ (get ("gain"), 0.5f);
    EXPECT_TRUE (state.linked.getLockFree());

    state.resetToDefaults (tarvik::State::ResetMode::full);
    EXPECT_FALSE (state.linked.getLockFree());
    EXPECT_THAT ((std::array { state.seed.get(), state.page.get(), state.zoom.get() }), ElementsAre (5, 5, 5));
    // Unlike gain, this parameter keeps its value through both resets.
    EXPECT_EQ (get ("mute"), 1.0f);
}

TEST_F (Fields, ThoseThatChangedAreToldInOrderAndThenTheListeners)
{
    state.voices.set (5);
    state.linked.set (true);

    juce::String calls;
    state.stateRestoredListeners.emplace_back ([&] { calls << "restored"; });
    // The callbacks are assigned in another order than they are expected in, so the order can't
    // come from the assignments. The seed was not changed, and its callback has to stay silent.
    state.seed.onChange = [&] (int) { calls << "seed "; };
    state.linked.onChange = [&] (bool) { calls << "linked "; };
    state.voices.onChange = [&] (int) { calls << "voices "; };

    state.resetToDefaults (tarvik::State::ResetMode::full);
    EXPECT_EQ (calls, "voices linked restored");
}

TEST_F (Fields, ThoseInPresetsTravelWithThemAndOldPresetsAreMigratedOnACopy)
{
    state.voices.set (6);
    state.linked.set (true);
    auto preset = state.createPresetState();
    EXPECT_TRUE (preset.getChildWithName ("FIELDS").isEquivalentTo ({ "FIELDS", { { "voices", 6 } } }));

    test::SampleInstance other;
    // Version 1 yields 3 here, which is neither the stored 6 nor the default 2, so the result
    // shows that the migration ran and was given the right version.
    other.state.migratePreset = [] (int fromVersion, juce::ValueTree& tree)
    { tree.getChildWithName ("FIELDS").setProperty ("voices", fromVersion + 2, nullptr); };

    EXPECT_TRUE (other.state.applyPresetState (preset));
    EXPECT_EQ (other.state.voices.get(), 6);

    EXPECT_TRUE (other.state.applyPresetState (preset.setProperty ("schemaVersion", 1, nullptr)));
    EXPECT_EQ (other.state.voices.get(), 3);
    // A ValueTree refers to shared data, so migrating the tree as passed in would have changed
    // this one too.
    EXPECT_EQ (preset.getChildWithName ("FIELDS")["voices"], juce::var (6));

    EXPECT_FALSE (other.state.applyPresetState (juce::ValueTree ("XYZ_PRESET")));
    // The two presets that were applied account for the 2, while the refused tree adds no entry.
    EXPECT_EQ (other.state.historyIndex(), 2);
}
