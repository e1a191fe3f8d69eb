// Writes each fuzz target's first inputs, valid ones made by the product's own writers, into a folder of its own below
// the one given: orv_fuzz_seeds <folder>. Files that the product ships as they are the build copies there itself.

#include "EngineNetworks.h"
#include "framework/services/MessageCenter.h"
#include "framework/services/TreeReaders.h"
#include "FuzzInputs.h"
#include "nn/model/ModelBlobKey.h"
#include "nn/model/ModelBlobKeystream.h"
#include "packedassets/PackWriter.h"
#include "processor/Parameters.h"
#include "support/Disk.h"
#include "support/SessionBytes.h"
#include "support/StateInstance.h"

#include <iostream>

namespace
{
// Collects the seeds of one target in a subfolder of the root, as files named 1, 2, 3 and so on in
// the order they are added.
class Seeds
{
public:
    Seeds (const juce::File& root, const juce::String& target) : folder (root.getChildFile (target)) {}

    void add (std::string_view bytes) { test::putFile (folder.getChildFile (juce::String (++count)), bytes); }

    void add (const std::vector<std::uint8_t>& bytes)
    {
        add (std::string_view (reinterpret_cast<const char*> (bytes.data()), bytes.size()));
    }

private:
    juce::File folder;
    int count = 0;
};

/** The state as the VST3 saves it: JUCE's wrapper appends a zero, the size of its private data, which is none for a
    processor that has its own bypass parameter, and its mark.
*/
std::string withJuceTrailer (const std::string& session)
{
    // Adds 31 bytes: two 64-bit zeros make 16, and the mark is 15 characters without a terminating
    // zero.
    return session + std::string (2 * sizeof (juce::int64), '\0') + "JUCEPrivateData";
}

// Walks one instance through a user's actions and takes seeds along the way, so the order of the
// steps decides what each seed holds.
void writeStateSeeds (const juce::File& root)
{
    const test::TemporaryFolder folder;
    test::StateInstance instance (folder.root);
    auto& state = instance.state;
    auto& presets = instance.presets;
    const auto& spec = presets.spec;

    Seeds session (root, "session"), vst3State (root, "vst3_state"), preset (root, "preset_file"),
        config (root, "config_file"), library (root, "library_file");

    // The same state goes to both targets, bare for the one and with the wrapper's trailer for the
    // other.
    const auto addSession = [&]
    {
        session.add (test::save (state));
        vst3State.add (withJuceTrailer (test::save (state)));
    };

    // The first session is that of an untouched instance; the second, further down, follows the
    // edits.
    addSession();

    for (const auto& bank : presets.catalog.getBanks())
        for (const auto& embedded : bank.presets)
            preset.add (embedded.xml);

    // The binary form is read too.
    preset.add (test::toBytes (tarvik::readXmlTree (presets.catalog.getBanks().front().presets.front().xml)));

    // Loads a factory preset, changes it, saves it as a user preset and then edits another slot,
    // so that the second session has more than defaults to restore.
    const auto firstPreset = presets.catalog.listPresets().front().id;
    presets.loadPresetById (firstPreset);
    instance.set (ParameterIds::drive, 7.0f);
    presets.saveAs ("Mine", "Folder");
    state.selectSlot (1);
    instance.set (ParameterIds::mix, 40.0f);
    addSession();

    state.tooltips.set (false);
    state.lowLatencyModeDefault.set (true);
    // The seed is whatever the file holds at this moment, so a setting changed further down would
    // not reach it.
    config.add (test::contentOf (spec.dataDirectory().getChildFile ("config.xml")));

    // Both a favourite and a default preset are set before the file is read, so that the one seed
    // has both kinds of record.
    presets.setFavourite (firstPreset, true);
    presets.setAsDefault();
    library.add (test::contentOf (spec.dataDirectory().getChildFile ("library.xml")));
}

void writeNoticeSeeds (const juce::File& root)
{
    const test::TemporaryFolder folder;
    const auto file = folder / "notices.xml";
    tarvik::MessageCenter messages (file);

    // Two notices under different keys, so that the seed is a list with more than one record.
    for (const auto* key : { "first", "second" })
        messages.markShown (
            { tarvik::Notice::Severity::info, key, "Title", "Text", tarvik::Notice::Policy::oncePersisted });

    Seeds (root, "notices_file").add (test::contentOf (file));
}

void writeNameSeeds (const juce::File& root)
{
    Seeds names (root, "preset_names");

    // A line break parts name and folder, as the target expects. The second text has all nine
    // reserved characters and an empty folder, the third a device name between dots and spaces
    // with a folder that climbs upwards, and the next two are ids of both sources.
    for (const auto* text :
         { "Warm Vocal\nMy Folder/Sub", "a/b\\c:d*e?f\"g<h>i|j\n", "  .CON.old \n../..", "factory:Factory/Lead/Bright",
           "user:Folder/Sub/Name", "\xe2\x88\x95\xea\x9e\x89 look\n~" })
        names.add (text);
}

void writeModelSeeds (const juce::File& root)
{
    Seeds models (root, "model_blob");
    const auto key = nn::makeModelBlobKey();

    // The target enciphers its input itself, so the shipped blobs are turned back into plain form
    // with the same key.
    for (const auto blob : { EngineNetworks::rec_large_blob, EngineNetworks::rec_small_blob,
                             EngineNetworks::mod_large_blob, EngineNetworks::mod_small_blob })
        models.add (fuzz::plainModelBlob ({ reinterpret_cast<const std::uint8_t*> (blob.data()), blob.size() }, key));
}

void writeContainerSeeds (const juce::File& root)
{
    Seeds containers (root, "packed_assets");
    const auto key = fuzz::containerKey();
    // The smallest layout, the four bytes of an empty element.
    const tarvik::packedassets::PackInput layout { "metadata.xml", { '<', 'L', '/', '>' } };
    const tarvik::packedassets::PackInput picture { "knob_0.png", fuzz::tinyPng() };
    const tarvik::packedassets::PackInput empty { "empty", {} };

    // The last byte of the header chunk's checksum.
    auto damaged = picture;
    // A PNG starts with 8 bytes of signature, then 4 of length, 4 of type and 13 of header data,
    // so the checksum takes bytes 29 to 32. One flipped bit leaves the size and structure as they
    // were.
    damaged.bytes.at (32) ^= 0x01;

    // One entry, several with an empty one among them, the same name twice, and a damaged picture.
    // That picture comes first because the target reads and decodes only the first record.
    for (const auto& inputs : { std::vector { layout }, std::vector { layout, picture, empty },
                                std::vector { picture, picture }, std::vector { damaged, layout } })
        containers.add (fuzz::plainContainer (tarvik::packedassets::writePack (inputs, key), key));
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: orv_fuzz_seeds <folder>\n";
        return 2;
    }

    // Has to outlive the writers, which use state and presets that run on JUCE's message thread.
    const juce::ScopedJuceInitialiser_GUI juce;
    // A relative argument is taken from the working directory, and an absolute path is used as it
    // is.
    const auto root = juce::File::getCurrentWorkingDirectory().getChildFile (argv[1]);

    writeStateSeeds (root);
    writeNoticeSeeds (root);
    writeNameSeeds (root);
    writeModelSeeds (root);
    writeContainerSeeds (root);
    return 0;
}
