/*
 * Loads the catalog's presets by id into a state kept in a temporary folder and compares the five
 * parameters that make up a sound. One test walks the whole catalog for its count, grouping and
 * distinct sounds; the other pins a few ids to exact values.
 */
#include "support/Disk.h"
#include "support/StateInstance.h"

#include <gmock/gmock.h>

#include <set>

namespace
{
class EmbeddedPresets : public testing::Test, public test::TemporaryFolder, public test::StateInstance
{
protected:
    // Bases are built in the order they are listed, so the folder must stay ahead of
    // StateInstance, which takes its root.
    EmbeddedPresets() : StateInstance (root) {}

    auto sound() const
    {
        return std::array { get ("drive"), get ("mix"), get ("output"), get ("mode"), get ("inOut") };
    }
};
} // namespace

TEST_F (EmbeddedPresets, All97LoadByIdAndEachSoundsDifferent)
{
    std::vector<int> folderSizes;
    std::set<std::array<float, 5>> sounds;
    juce::String folder;

    for (const auto& entry : presets.catalog.listPresets())
    {
        // Switched out first, so that the check for 1 below proves the load itself switched it in.
        set ("inOut", 0.0f);
        ASSERT_EQ (presets.loadPresetById (tarvik::PresetId::fromString (entry.id.toString())),
                   tarvik::PresetStatus::ok);
        EXPECT_EQ (presets.getCurrentPreset().displayName, entry.displayName);
        EXPECT_EQ (get ("inOut"), 1.0f);
        sounds.insert (sound());

        // A change of folder name starts a new count, so a folder whose presets were not listed
        // together would be counted twice.
        if (std::exchange (folder, entry.folder) != entry.folder)
            folderSizes.push_back (0);

        ++folderSizes.back();
    }

    // Equal sounds would collapse in the set; the folder sizes below also add up to 97.
    EXPECT_EQ (sounds.size(), 97u);
    EXPECT_THAT (folderSizes, testing::ElementsAre (10, 10, 8, 5, 6, 10, 15, 15, 6, 7, 5));
}

TEST_F (EmbeddedPresets, TheirIdsAndValuesAreThoseThatProjectsRelyOn)
{
    for (const auto& [id, expected] :
         { std::pair { "factory:Factory Presets/Rap Rivod$$",
                       std::array { 0.76571435f, 0.31714284f, 0.4f, 0.0f, 1.0f } },
           { "factory:Factory Presets/Instrument/Exciting Stuff", { 1.0f, 1.0f, 0.0f, 1.0f, 1.0f } },
           { "factory:Artist Presets/Acoustic & Air/BIG Ac Gtr", { 1.0f, 0.39714289f, -2.6f, 1.0f, 1.0f } },
           { "factory:Artist Presets/Raw Energy/He/him Rivod", { 0.81885719f, 0.71542859f, -0.5f, 1.0f, 1.0f } } })
    {
        ASSERT_EQ (presets.loadPresetById (tarvik::PresetId::fromString (id)), tarvik::PresetStatus::ok) << id;
        EXPECT_THAT (sound(), testing::Pointwise (testing::FloatNear (1.0e-6f), expected)) << id;
    }
}
