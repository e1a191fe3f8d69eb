#pragma once

#include "support/Disk.h"
#include "support/SessionBytes.h"
#include "support/StateInstance.h"

#include <gmock/gmock.h>

namespace test
{
inline tarvik::PresetId userPreset (const juce::String& path)
{
    return { tarvik::PresetId::Source::user, path };
}

inline tarvik::PresetId factoryPreset (const juce::String& name)
{
    return { tarvik::PresetId::Source::factory, "Factory Presets/" + name };
}

/** The shortest document that sets the drive. */
inline std::string presetWithDrive (const std::string& drive)
{
    return "<TARVIK_PRESET><ORV_PRESET><PARAMS><PARAM id='drive' value='" + drive
           + "'/></PARAMS></ORV_PRESET></TARVIK_PRESET>";
}

/** An instance with a data folder of its own. */
class PresetFixture : public testing::Test, public TemporaryFolder, public StateInstance
{
protected:
    PresetFixture() : StateInstance (root)
    {
        presets.onChange = [this] { ++numChanges; };
    }

    /** The path of a file is taken as it stands, and so is a preset's but for the extension. */
    juce::File dataFile (const juce::String& path) const { return *this / ("Tarvik/Orumel Rivod/" + path); }
    juce::File presetFile (const juce::String& path) const { return dataFile ("User Presets/" + path + ".orvpreset"); }

    std::vector<std::string> userFiles() const { return filesBelow (dataFile ("User Presets")); }
    juce::String currentName() const { return presets.getCurrentPreset().displayName; }
    tarvik::PresetOrigin currentOrigin() const { return presets.getCurrentPreset().origin; }

    int numChanges = 0;
};
} // namespace test
