/*
 * Checks that parameter state and preset documents convert into each other without loss, and that
 * a document which can't be read leaves the state alone. Most tests write bytes into a preset
 * file, load it by id through presets and look at the status and the parameter values. Two skip
 * loading by id and call presets.spec directly, to format, parse, write or read a document. The
 * state is shared within a test, so values set before a load show what the load left untouched.
 */
#include "PresetFixture.h"

using namespace test;
using PresetFormat = PresetFixture;
using tarvik::PresetStatus;

namespace
{
// Serves as input and as expected output, so its indentation, blank line, parameter order and
// number spelling must match the writer exactly. The long drive value is the float 0.772f written
// out as a double.
constexpr auto handWritten = R"(<?xml version="1.0" encoding="UTF-8"?>

<TARVIK_PRESET formatVersion="1" product="ORV" pluginVersion="1.0.0">
  <ORV_PRESET schemaVersion="1">
    <FIELDS/>
    <PARAMS>
      <PARAM id="drive" value="0.7720000147819519"/>
      <PARAM id="inOut" value="0.0"/>
      <PARAM id="mix" value="0.25"/>
      <PARAM id="mode" value="1.0"/>
      <PARAM id="output" value="-6.0"/>
    </PARAMS>
  </ORV_PRESET>
</TARVIK_PRESET>
)";
} // namespace

TEST_F (PresetFormat, AHandWrittenFileLoadsInEachFormAndIsWrittenBackByteForByte)
{
    // The second form puts a UTF-8 byte order mark and blank space before the XML declaration,
    // which a strict XML parser would refuse.
    for (const auto& bytes : { std::string (handWritten), "\xef\xbb\xbf \r\n" + std::string (handWritten),
                               toBytes (juce::ValueTree::fromXml (handWritten)) })
    {
        // Starts over for each form, so that values left by the previous one can't hide a load
        // that applied nothing.
        presets.initPatch();
        putFile (presetFile ("In"), bytes);
        ASSERT_EQ (presets.loadPresetById (userPreset ("In")), PresetStatus::ok);

        EXPECT_THAT ((std::array { get ("drive"), get ("inOut"), get ("mix"), get ("mode"), get ("output") }),
                     testing::ElementsAre (0.772f, 0.0f, 0.25f, 1.0f, -6.0f));

        // From the second pass on, "Out" already exists, so this also needs saveAs to replace a
        // file of the same name.
        ASSERT_TRUE (presets.saveAs ("Out").wasOk());
        EXPECT_EQ (contentOf (presetFile ("Out")), handWritten);
    }
}

TEST_F (PresetFormat, EveryStepOfTheOutputKnobSurvivesAFile)
{
    // Counts in whole tenths, -12.0 to 12.0, because adding 0.1f repeatedly would drift away from
    // the values of the knob.
    for (int tenths = -120; tenths <= 120; ++tenths)
    {
        set ("output", static_cast<float> (tenths) / 10.0f);
        const auto document = presets.spec.formatPresetDocument (presets.buildPresetTree());

        // Moves the knob away first, so that the value compared below must come from the document.
        set ("output", 0.0f);
        state.applyPresetState (presets.spec.parsePresetData (document).preset);
        ASSERT_EQ (presets.spec.formatPresetDocument (presets.buildPresetTree()), document);
    }
}

TEST_F (PresetFormat, OnlyFiniteValuesOfPresetParametersAreApplied)
{
    set ("drive", 0.1f);
    set ("output", 3.0f);

    putFile (presetFile ("Odd"), R"(<TARVIK_PRESET product=""><ORV_PRESET><PARAMS>
        <PARAM id="drive" value="nan"/><PARAM id="mix" value="7"/><PARAM id="inOut"/>
        <PARAM id="bypass" value="1"/><PARAM id="unknown" value="1"/></PARAMS></ORV_PRESET></TARVIK_PRESET>)");

    ASSERT_EQ (presets.loadPresetById (userPreset ("Odd")), PresetStatus::ok);
    // The nan leaves drive at 0.1, the 7 for mix ends at 1.0, and output keeps 3.0 because the
    // file doesn't mention it. The entry for bypass is ignored although its value is valid.
    EXPECT_THAT ((std::array { get ("drive"), get ("mix"), get ("inOut"), get ("output"), get ("bypass") }),
                 testing::ElementsAre (0.1f, 1.0f, 1.0f, 3.0f, 0.0f));
}

TEST_F (PresetFormat, ABadFileGivesItsStatusAndChangesNothing)
{
    const auto good = presetWithDrive ("1");
    // Pads with trailing spaces to exactly 8388608 bytes, which still loads at the end of this
    // test. The first row of the table adds one more space and is too large.
    const auto atTheLimit = good + std::string (8 * 1024 * 1024 - good.size(), ' ');

    presets.loadPresetById (factoryPreset ("Choirs"));
    const auto before = save (state);

    for (const auto& [bytes, status] : std::initializer_list<std::pair<std::string, PresetStatus>> {
             { atTheLimit + " ", PresetStatus::tooLarge },
             { "<TARVIK_PRESET product='XYZ'><XYZ_PRESET/></TARVIK_PRESET>", PresetStatus::wrongProduct },
             { "", PresetStatus::invalid },
             { "   ", PresetStatus::invalid },
             { good.substr (0, good.size() - 1), PresetStatus::invalid },
             { "<TARVIK_PRESET/>", PresetStatus::invalid },
             { "<OTHER><ORV_PRESET/></OTHER>", PresetStatus::invalid } })
    {
        putFile (presetFile ("Bad"), bytes);
        EXPECT_EQ (presets.loadPresetById (userPreset ("Bad")), status) << bytes.substr (0, 60);
    }

    // The last id lacks its folder: the preset is found as "Instrument/Acoustic Beauty", not by
    // its bare name.
    for (const auto& id : { userPreset ("Absent"), userPreset (""), factoryPreset ("Acoustic Beauty") })
        EXPECT_EQ (presets.loadPresetById (id), PresetStatus::notFound) << id.toString();

    EXPECT_EQ (save (state), before);
    // The one step is the load of "Choirs"; the failed loads added none.
    EXPECT_EQ (state.historyIndex(), 1);
    // A preset counts as missing after a failed load even though its file exists. The good load
    // below clears the mark.
    EXPECT_TRUE (presets.isMissing (userPreset ("Bad")));

    putFile (presetFile ("Bad"), atTheLimit);
    EXPECT_EQ (presets.loadPresetById (userPreset ("Bad")), PresetStatus::ok);
    EXPECT_FALSE (presets.isMissing (userPreset ("Bad")));
}

TEST_F (PresetFormat, TheReaderHandsBackTheMetaTreeAndTheVersion)
{
    const juce::ValueTree meta ("META", { { "author", "Someone" } });
    ASSERT_TRUE (presets.spec.writePresetFile (*this / "a", presets.buildPresetTree(), meta).wasOk());

    const auto result = presets.spec.readPresetFile (*this / "a");
    EXPECT_TRUE (result.meta.isEquivalentTo (meta));
    // The version isn't passed to writePresetFile, so the writer has to take it from the spec
    // itself.
    EXPECT_EQ (result.pluginVersion, presets.spec.version);
}
