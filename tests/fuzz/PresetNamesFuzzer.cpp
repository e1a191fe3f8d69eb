// Preset names and ids: typed by users, found on disk, or read from a project or the library, and turned into files.
// The input is a name, then after a line break the folder it is saved in.

#include "FuzzSupport.h"

#include "framework/presets/PresetId.h"
#include "framework/presets/PresetNames.h"
#include "framework/services/ByteCursor.h"
#include "processor/OrvPresets.h"
#include "support/Disk.h"

namespace
{
// The nine characters that Windows forbids in file names, the two path separators among them.
constexpr auto reservedCharacters = "/\\:*?\"<>|";

void checkFileNames (const juce::String& name)
{
    using tarvik::Colon;

    // Each property has to hold for both readings of the colon, and a name must be decoded with
    // the same one that encoded it.
    for (const auto colon : { Colon::meansColon, Colon::meansSlash })
    {
        const auto encoded = tarvik::encodeFileName (name, colon);
        fuzz::check (! encoded.containsAnyOf (reservedCharacters), "an encoded name holds no reserved character");
        // Both sides are decoded because the name may already hold text that decoding changes, so
        // the raw name would be the wrong thing to compare with.
        fuzz::check (tarvik::decodeFileName (encoded, colon) == tarvik::decodeFileName (name, colon),
                     "encoding a name loses nothing");
    }

    const auto stem = tarvik::safeFileStem (name);
    fuzz::check (stem.isNotEmpty() && ! stem.containsAnyOf (reservedCharacters), "a file stem is usable");
    fuzz::check (tarvik::withoutControlCharacters (stem) == stem && tarvik::cleanPresetName (stem) == stem,
                 "a file stem holds no control character and needs no trimming");
    fuzz::check (! tarvik::isReservedDeviceName (stem), "a file stem is no device");
    // Making a stem must settle in one pass, or a name would move to another file each time it is
    // saved again.
    fuzz::check (tarvik::safeFileStem (stem) == stem, "a file stem is its own file stem");
}

void checkId (const juce::String& text)
{
    const auto id = tarvik::PresetId::fromString (text);

    // The text "user:Folder/Sub/Name" has to come back letter for letter, while "Warm Vocal" has
    // no known prefix and must give the default id.
    if (text.startsWith ("factory:") || text.startsWith ("user:"))
        fuzz::check (id.toString() == text, "an id reads back as it was written");
    else
        fuzz::check (id == tarvik::PresetId {}, "any other text is no preset");
}

// Takes any name and folder, unchecked, so that parts such as ".." must be dealt with by the spec
// itself.
void checkFiles (const tarvik::PresetSpec& spec, const juce::String& name, const juce::String& folder)
{
    const auto userFolder = spec.userPresetFolder();

    for (const auto& file : { spec.userPresetFile (name), spec.userFileFor (name, folder) })
    {
        fuzz::check (file.isAChildOf (userFolder), "a user preset's file is inside the user folder");
        // File to relative path to file must be a round trip, as presets are recorded by that path
        // and found again through it.
        fuzz::check (spec.userPresetFile (spec.relativeUserPath (file)) == file, "a user preset's path leads back");
    }

    // Checked in one direction only: a refused name may still have a file name.
    if (spec.validatePresetName (name, folder).wasOk())
        fuzz::check (spec.userFileFor (name, folder).getFileNameWithoutExtension().isNotEmpty(),
                     "a valid name makes a file name");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    const fuzz::InputRun run;
    static const test::TemporaryFolder folder;
    // Made from the folder's path, so it has to be declared after the folder.
    static const auto spec = makePresetSpec (folder.root);

    const auto text = tarvik::ByteCursor::toText (fuzz::bytesOf (data, size));
    // The input "a\nb/c" gives the name "a" and the folder "b/c"; without a line break the whole
    // text is the name and the folder is empty.
    const auto name = text.upToFirstOccurrenceOf ("\n", false, false);
    const auto saveFolder = text.fromFirstOccurrenceOf ("\n", false, false);

    checkFileNames (name);
    // The id is read from the whole input, line break included, and not from the name alone.
    checkId (text);
    checkFiles (spec, name, saveFolder);
    return 0;
}
