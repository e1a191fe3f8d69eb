/*
 * Builds one list out of embedded banks and preset files on disk. The two entryFor() overloads
 * give both kinds the same row, with an id, a display name and a folder path. findFactoryPreset()
 * compares against ids built by the same function, so an id taken from the list leads back to its
 * preset. User files are not cached: each listing walks the folder again.
 */
#include "framework/presets/PresetCatalog.h"

#include "framework/presets/PresetNames.h"
#include "framework/services/Files.h"

#include <algorithm>

namespace tarvik
{
namespace
{
juce::String joinPath (const juce::String& head, const juce::String& tail)
{
    // Puts the slash only between two non-empty parts, so a bank without a category gives "Bank"
    // and not "Bank/".
    return head.isEmpty() || tail.isEmpty() ? head + tail : head + "/" + tail;
}

PresetEntry entryFor (const PresetBank& bank, const EmbeddedPreset& preset)
{
    const auto folder = joinPath (bank.name, preset.category);
    return { { PresetId::Source::factory, joinPath (folder, preset.name) }, preset.name, folder, {} };
}

PresetEntry entryFor (const juce::File& file, const juce::String& folder)
{
    // The id keeps the file name as it is spelt on disk, so that the file can be found again; only
    // the display name is decoded.
    const auto stem = file.getFileNameWithoutExtension();
    return { { PresetId::Source::user, joinPath (folder, stem) }, decodeFileName (stem), folder, file };
}

juce::StringArray sortedNamesIn (const juce::File& folder, int whatToLookFor, const juce::String& pattern)
{
    juce::StringArray names;

    for (const auto& entry : folder.findChildFiles (whatToLookFor, false, pattern))
        names.add (entry.getFileName());

    // Natural order puts "Pad 2" before "Pad 10".
    names.sortNatural();
    return names;
}
} // namespace

PresetCatalog::PresetCatalog (const PresetSpec& specToUse) : spec (specToUse) {}

void PresetCatalog::registerBank (PresetBank bank)
{
    banks.push_back (std::move (bank));
}

// The pointer leads into the catalogue's own banks, not to a copy. If two presets share an id, the
// first registered wins.
const EmbeddedPreset* PresetCatalog::findFactoryPreset (const PresetId& id) const
{
    for (const auto& bank : banks)
        for (const auto& preset : bank.presets)
            if (entryFor (bank, preset).id == id)
                return &preset;

    return nullptr;
}

std::vector<PresetEntry> PresetCatalog::listPresets() const
{
    std::vector<PresetEntry> entries, userEntries;

    for (const auto& bank : banks)
        for (const auto& preset : bank.presets)
            entries.push_back (entryFor (bank, preset));

    // Collected apart from the factory entries, because the scan holds the size of its list
    // against the limit for user presets.
    scanUserFolder (spec.userPresetFolder(), {}, 0, userEntries);
    std::ranges::move (userEntries, std::back_inserter (entries));
    return entries;
}

void PresetCatalog::scanUserFolder (const juce::File& folder,
                                    const juce::String& path,
                                    int depth,
                                    std::vector<PresetEntry>& entries) const
{
    // The user folder itself is depth 0, so folders down to maxFolderDepth are still listed. The
    // check also bounds the recursion.
    if (depth > PresetSpec::maxFolderDepth)
    {
        warn ("preset folder deeper than " + juce::String (PresetSpec::maxFolderDepth) + " levels; skipped");
        return;
    }

    for (const auto& name : sortedNamesIn (folder, juce::File::findFiles, "*" + spec.extension))
    {
        // Tested before adding, so exactly 10000 presets pass without a warning and the next one
        // triggers it.
        if (std::ssize (entries) >= maxUserPresets)
        {
            warn ("more than " + juce::String (maxUserPresets) + " presets; list truncated");
            return;
        }

        entries.push_back (entryFor (childFile (folder, name), path));
    }

    for (const auto& name : sortedNamesIn (folder, juce::File::findDirectories, "*"))
        scanUserFolder (childFile (folder, name), joinPath (path, name), depth + 1, entries);
}

void PresetCatalog::warn (const juce::String& message) const
{
    if (onWarning != nullptr)
        onWarning (message);
}
} // namespace tarvik
