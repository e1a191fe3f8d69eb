/*
 * Starts processors on data folders prepared beforehand and checks which preset they open with,
 * that starting leaves no undo step, and how a failed write of the settings is reported. Files go
 * in place through dataFile before the processor is constructed, because the constructor reads
 * them. Each case has its own temporary folder, declared before the processor so that it outlives
 * it.
 */
#include "processor/OrvProcessor.h"
#include "support/Disk.h"

#include <gmock/gmock.h>

using namespace test;

namespace
{
/** A file in the data folder of instances made with this override, set up before they are made. */
juce::File dataFile (const TemporaryFolder& base, const juce::String& name)
{
    return base / ("Tarvik/Orumel Rivod/" + name);
}

// The value is in the parameter's own units, not normalised. JUCE returns null for an unknown id,
// so the id must exist.
float parameterValue (OrvProcessor& processor, const char* id)
{
    return processor.parameters.getRawParameterValue (id)->load();
}
} // namespace

TEST (Instance, StartsWithTheUsersDefaultPresetOrElseTheBuiltInOne)
{
    // The first row names a factory preset that exists. The second names a user preset that nobody
    // wrote, and the instance falls back to "Default" with drive at 0.5 and mode at 0.
    const struct
    {
        const char *defaultPreset, *shown;
        float drive, mode;
    } cases[] { { "factory:Factory Presets/Instrument/Exciting Stuff", "Exciting Stuff", 1.0f, 1.0f },
                { "user:Gone", "Default", 0.5f, 0.0f } };

    for (const auto& [defaultPreset, shown, drive, mode] : cases)
    {
        const TemporaryFolder folder;
        putFile (dataFile (folder, "library.xml"), "<TARVIK_LIBRARY default=\"" + std::string (defaultPreset) + "\"/>");
        OrvProcessor processor (folder.root);

        EXPECT_EQ (processor.presetManager.getCurrentPreset().displayName, shown);
        EXPECT_EQ (parameterValue (processor, "drive"), drive) << shown;
        EXPECT_EQ (parameterValue (processor, "mode"), mode) << shown;
        // The test writes nothing but library.xml, so this folder can only come from the
        // processor.
        EXPECT_TRUE (dataFile (folder, "User Presets").isDirectory());
    }
}

TEST (Instance, StartsWithNothingToUndoWhateverItsDefault)
{
    const struct
    {
        const char* library;
        float drive;
    } cases[] { { nullptr, 0.5f },
                { "<TARVIK_LIBRARY default=\"user:Mine\"/>", 0.25f },
                { "<TARVIK_LIBRARY default=\"factory:Factory Presets/Instrument/Exciting Stuff\"/>", 1.0f } };

    for (const auto& [library, drive] : cases)
    {
        const TemporaryFolder folder;
        // The preset is present in each case, so the library alone decides whether it is loaded.
        putFile (dataFile (folder, "User Presets/Mine.orvpreset"),
                 "<TARVIK_PRESET><ORV_PRESET><PARAMS><PARAM id='drive' "
                 "value='0.25'/></PARAMS></ORV_PRESET></TARVIK_PRESET>");

        if (library != nullptr)
            putFile (dataFile (folder, "library.xml"), library);

        OrvProcessor processor (folder.root);
        EXPECT_EQ (parameterValue (processor, "drive"), drive);
        // Loading a default may move drive from 0.5 to 0.25 or 1.0, yet that must not count as a
        // step the user could undo.
        EXPECT_FALSE (processor.state.canUndo()) << (library != nullptr ? library : "no library");
        EXPECT_FALSE (processor.state.canRedo());
    }
}

TEST (Instance, SettingsThatCannotBeSavedAreReportedOnceAndKeptForNow)
{
    const TemporaryFolder folder;
    // A directory that bears the config file's name makes the write fail whatever rights the test
    // runs with.
    ASSERT_TRUE (dataFile (folder, "config.xml").createDirectory().wasOk());
    OrvProcessor processor (folder.root);

    std::vector<tarvik::Notice> shown;
    processor.messageCenter.presenter = [&] (const tarvik::Notice& notice)
    {
        shown.push_back (notice);
        return true;
    };

    // Two changes mean two settings that can't be saved, but a single notice is expected from
    // them.
    processor.state.tooltips.set (false);
    processor.state.showValues.set (false);
    processor.messageCenter.deliver();

    ASSERT_EQ (shown.size(), 1u);
    EXPECT_EQ (shown[0].severity, tarvik::Notice::Severity::warning);
    EXPECT_EQ (shown[0].key, "appconfig-write");
    EXPECT_EQ (shown[0].title, "Settings not saved");
    EXPECT_EQ (shown[0].text,
               "Couldn't write " + dataFile (folder, "config.xml").getFullPathName() + " (no write access?)");
    EXPECT_EQ (shown[0].policy, tarvik::Notice::Policy::oncePerProcess);

    // The failed write doesn't roll the setting back: it holds for as long as the instance lives.
    EXPECT_FALSE (processor.state.tooltips.get());
    EXPECT_THAT (processor.diagLog.getText ({}).toStdString(),
                 testing::HasSubstr ("notice sev=1 [appconfig-write] Settings not saved"));

    // The presenter refers to "shown", which is destroyed before the processor, so it has to be
    // taken away first.
    processor.messageCenter.presenter = nullptr;
}
