/*
 * Checks the settings menu's description as data, without drawing a menu. makeSettingsSpec turns a
 * processor's state, an editor and the tooltip table into sections of rows whose callbacks read
 * and write the live objects. The tests find a row by its label, call its callbacks, and compare
 * the result with the state fields or the editor's size, and the other way round. Further
 * instances made by the same fixture show which settings belong to one instance and which carry
 * over to new ones.
 */
#include "EditorFixture.h"

#include "editor/OrvCanvas.h"
#include "editor/OrvMenuLookAndFeel.h"
#include "editor/OrvSettingsSpec.h"
#include "framework/ui/canvas/CanvasEditor.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
/** A canvas editor of the product's size and memory, with nothing on its canvas. */
class StandInEditor final : public tarvik::CanvasEditor<orv::OrvMenuLookAndFeel>
{
public:
    // Bases are constructed before members, so map is named in the base's initialiser before it
    // exists. The call to initialiseSize() sits in the body, where both are complete.
    explicit StandInEditor (OrvProcessor& p)
        : CanvasEditor (p, map, orv::makeCanvasSpec(), &p.state.windowSizeMemory),
          map (p.parameters)
    {
        initialiseSize();
    }

    tarvik::ParameterMap map;
};

// Member order matters here: state refers into processor, editor is built from it, and spec is
// made from state, editor and tooltips. Destruction runs in reverse, so spec goes before the
// objects its callbacks use.
class SettingsSpecTest : public ::testing::Test
{
protected:
    // Returns a reference into spec, valid as long as spec is not replaced. The first matching
    // label wins, whatever its section.
    const tarvik::SettingsRow& row (const juce::String& label) const
    {
        for (const auto& section : spec.sections)
            for (const auto& r : section.rows)
                if (r.label == label)
                    return r;

        // GoogleTest reports an escaped exception as a failure, so a renamed label fails the test
        // with its name instead of yielding a null row.
        throw std::runtime_error ("no row " + label.toStdString());
    }

    test::Instances instances;
    std::unique_ptr<OrvProcessor> processor = instances.make();
    OrvState& state = processor->state;
    StandInEditor editor { *processor };
    const orv::TooltipStore tooltips;
    int audioOpened = 0;
    // The empty last argument stands for having no audio settings to open, which leaves
    // extraAction unset.
    tarvik::SettingsSpec spec = orv::makeSettingsSpec (state, editor, tooltips, {});
};
} // namespace

TEST_F (SettingsSpecTest, ListsTheProductsRowsAndActions)
{
    struct Expected
    {
        const char* section;
        const char* label;
        const char* id;
        bool isSwitch, hasDefault;
    };

    const Expected expected[] = {
        { "Display", "Tooltips", "settings.tooltips", true, false },
        { "Display", "Show Values", "settings.showValues", true, false },
        { "Display", "Window Size", "settings.windowSize", false, true },
        { "Processing", "Low Latency / CPU Mode", "settings.lowLatencyMode", true, true },
        { "Processing", "Full Quality Exports", "settings.fullQualityExports", true, true },
    };

    std::vector<Expected> actual;

    for (const auto& section : spec.sections)
        for (const auto& r : section.rows)
        {
            // A row is either a switch, with isOn and setOn together, or a value row, with
            // valueText and no setOn. The two default callbacks likewise come as a pair or not at
            // all.
            EXPECT_EQ (r.isOn != nullptr, r.setOn != nullptr) << r.label;
            EXPECT_EQ (r.valueText != nullptr, r.setOn == nullptr) << r.label;
            EXPECT_EQ (r.isDefault != nullptr, r.makeDefault != nullptr) << r.label;
            // These pointers borrow the text held by spec's strings, so spec must stay unchanged
            // while actual is in use.
            actual.push_back ({ section.title.toRawUTF8(), r.label.toRawUTF8(), r.id.toRawUTF8(), r.setOn != nullptr,
                                r.makeDefault != nullptr });
        }

    // The loop below indexes expected by actual's size, so a differing count has to stop the test
    // first.
    ASSERT_EQ (actual.size(), std::size (expected));

    for (size_t i = 0; i < actual.size(); ++i)
    {
        EXPECT_STREQ (actual[i].section, expected[i].section) << i;
        EXPECT_STREQ (actual[i].label, expected[i].label) << i;
        EXPECT_STREQ (actual[i].id, expected[i].id) << i;
        EXPECT_EQ (actual[i].isSwitch, expected[i].isSwitch) << expected[i].label;
        EXPECT_EQ (actual[i].hasDefault, expected[i].hasDefault) << expected[i].label;
    }

    EXPECT_EQ (spec.title, "Settings");
    EXPECT_EQ (spec.makeDefaultId, "settings.makeDefault");
    ASSERT_TRUE (spec.resetAction.has_value());
    EXPECT_EQ (spec.resetAction->label, "Reset Defaults");
    EXPECT_EQ (spec.resetAction->id, "settings.resetDefaults");
    EXPECT_FALSE (spec.extraAction.has_value()) << "no audio settings to offer";

    // The hints come from the product's table; the display switches have none.
    EXPECT_EQ (spec.tooltipFor ("settings.lowLatencyMode"),
               "Lower latency and CPU usage with a minor fidelity trade-off.");
    EXPECT_EQ (spec.tooltipFor ("settings.tooltips"), "");
    EXPECT_EQ (spec.tooltipFor ("settings.windowSize"), "");

    // A second spec over the same state and editor, this time with an audio callback; the counter
    // shows that running the action calls it exactly once.
    const auto withAudio = orv::makeSettingsSpec (state, editor, tooltips, [this] { ++audioOpened; });
    ASSERT_TRUE (withAudio.extraAction.has_value());
    EXPECT_EQ (withAudio.extraAction->label, "Audio Settings...");
    EXPECT_EQ (withAudio.extraAction->id, "settings.audio");
    withAudio.extraAction->run();
    EXPECT_EQ (audioOpened, 1);
}

TEST_F (SettingsSpecTest, EachSwitchReadsAndWritesItsOwnField)
{
    // The low latency row is backed by the field called resampling, so label and field name do not
    // match there.
    const std::pair<const char*, tarvik::Field<bool>*> switches[] = {
        { "Tooltips", &state.tooltips },
        { "Show Values", &state.showValues },
        { "Low Latency / CPU Mode", &state.resampling },
        { "Full Quality Exports", &state.fullQualityExports },
    };

    for (const auto& [label, field] : switches)
    {
        const auto& r = row (label);

        // Each round goes both ways: written through the row and read from the field, then written
        // to the field and read through the row. A row that kept its own copy of the value would
        // fail the second half.
        for (const auto value : { true, false, true })
        {
            r.setOn (value);
            EXPECT_EQ (field->get(), value) << label;
            field->set (! value);
            EXPECT_EQ (r.isOn(), ! value) << label;
        }
    }
}

TEST_F (SettingsSpecTest, TheWindowSizeIsTheDefaultExactlyAtTheRememberedWidth)
{
    const auto& size = row ("Window Size");
    ASSERT_EQ (editor.getWidth(), 972);
    EXPECT_EQ (size.valueText(), juce::String (juce::CharPointer_UTF8 ("972 \xc3\x97 380")));

    // With no width remembered, the built-in one is the default.
    EXPECT_TRUE (size.isDefault());
    // The height follows the width in proportion: 1215 / 972 = 1.25, and 380 x 1.25 = 475.
    editor.setScaledSize (1215);
    EXPECT_EQ (size.valueText(), juce::String (juce::CharPointer_UTF8 ("1215 \xc3\x97 475")));
    EXPECT_FALSE (size.isDefault());

    size.makeDefault();
    EXPECT_EQ (state.windowSizeMemory.windowWidth.get(), 1215);
    EXPECT_TRUE (size.isDefault());
    // Back at the built-in width, which is no longer the default because 1215 is now remembered.
    editor.setScaledSize (972);
    EXPECT_FALSE (size.isDefault());
}

TEST_F (SettingsSpecTest, ResetRestoresTheFactorySettingsAndTheDefaultWidth)
{
    // Every field checked below is first moved off its factory value, so a reset that skipped one
    // would show.
    state.resampling.set (true);
    state.lowLatencyModeDefault.set (true);
    state.fullQualityExports.set (false);
    state.fullQualityOffline.set (false);
    state.tooltips.set (false);
    state.showValues.set (false);
    editor.setScaledSize (1500);
    // Remembers 1500 as the default width. The reset must therefore clear the memory as well as
    // resize the editor, or 1500 would still count as the default.
    row ("Window Size").makeDefault();

    spec.resetAction->run();

    EXPECT_FALSE (state.resampling.get());
    EXPECT_FALSE (state.lowLatencyModeDefault.get());
    EXPECT_TRUE (state.fullQualityExports.get());
    EXPECT_TRUE (state.fullQualityOffline.get());
    EXPECT_TRUE (state.tooltips.get());
    EXPECT_TRUE (state.showValues.get());
    // Zero means that no width is remembered, which makes the built-in 972 the default again.
    EXPECT_EQ (state.windowSizeMemory.windowWidth.get(), 0);
    EXPECT_EQ (editor.getWidth(), 972);
    EXPECT_EQ (editor.getHeight(), 380);
}

TEST_F (SettingsSpecTest, TheLowLatencySwitchIsPerInstanceAndItsDefaultIsForNewOnes)
{
    // Made before the default changes, so it can show that existing instances are left alone.
    const auto other = instances.make();
    const auto& lowLatency = row ("Low Latency / CPU Mode");

    lowLatency.setOn (true);
    EXPECT_FALSE (other->state.resampling.get());
    // The mode is now on while the stored default is still off, so the two differ until
    // makeDefault() copies the mode across.
    EXPECT_FALSE (lowLatency.isDefault());

    lowLatency.makeDefault();
    EXPECT_TRUE (lowLatency.isDefault());
    EXPECT_FALSE (other->state.resampling.get()) << "an existing instance keeps its own mode";
    EXPECT_TRUE (instances.make()->state.resampling.get()) << "a new instance starts with the default";
}
