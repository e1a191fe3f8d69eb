#pragma once

#include "framework/presets/PresetId.h"
#include "framework/presets/PresetSpec.h"

#include <functional>
#include <vector>

namespace tarvik
{
/** A preset that is built into the plug-in. */
struct EmbeddedPreset
{
    juce::String category; ///< May be empty.
    juce::String name;
    std::string_view xml; ///< A whole preset document, which must outlive the catalogue.
};

struct PresetBank
{
    juce::String name;
    std::vector<EmbeddedPreset> presets;
    bool isArtistBank = false; ///< Such a bank has its place in the menu even while it is empty.
};

/** A row in the list of presets. */
struct PresetEntry
{
    PresetId id;
    juce::String displayName;

    /** The bank and category, or the path below the user folder, joined with "/". Empty at the top of that folder. */
    juce::String folder;

    juce::File file; ///< Empty for an embedded preset.
};

/** Knows which presets there are: those in the embedded banks and those in the user's folder. Message thread only. */
class PresetCatalog
{
public:
    /** The spec must outlive the catalogue. */
    explicit PresetCatalog (const PresetSpec&);

    void registerBank (PresetBank);

    /** In the order they were registered. */
    const std::vector<PresetBank>& getBanks() const noexcept { return banks; }

    /** Null if there is none with exactly this id. */
    const EmbeddedPreset* findFactoryPreset (const PresetId&) const;

    /** The banks' presets, and then the user's as they are on disk now: in natural order, and a folder's own before
        those of its subfolders.
    */
    std::vector<PresetEntry> listPresets() const;

    /** Told, in a phrase for the user, when a listing leaves something out. */
    std::function<void (const juce::String&)> onWarning;

    static constexpr int maxUserPresets = 10000;

private:
    void
    scanUserFolder (const juce::File& folder, const juce::String& path, int depth, std::vector<PresetEntry>&) const;
    void warn (const juce::String& message) const;

    const PresetSpec& spec;
    std::vector<PresetBank> banks;

    JUCE_DECLARE_NON_COPYABLE (PresetCatalog)
};
} // namespace tarvik
