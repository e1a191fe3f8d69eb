#pragma once

#include "framework/presets/PresetStatus.h"

#include <juce_data_structures/juce_data_structures.h>

#include <string_view>

namespace tarvik
{
/** What was found in a preset document. All but the status is empty unless that is ok. */
struct PresetLoadResult
{
    PresetStatus status = PresetStatus::invalid;
    juce::ValueTree preset {};
    juce::ValueTree meta {};
    juce::String pluginVersion {};
};

/** A product's identity, and what follows from it: where its presets live and what their files look like. Any thread
    but the audio thread.
*/
struct PresetSpec
{
    juce::String maker;
    juce::String product;
    juce::String productCode;
    juce::String extension;        ///< With its dot.
    juce::File dataFolderOverride; ///< If not empty, takes the place of the user's application data folder.
    juce::String version;
    juce::int64 maxFileSize = 0; ///< In bytes. 0 stands for 8 MiB.

    /** How many levels of folders below the user folder are looked at. */
    static constexpr int maxFolderDepth = 8;

    //==============================================================================
    /** @name Places on disk
        None of them need exist.
    */

    juce::File dataDirectory() const;
    juce::File userPresetFolder() const;

    /** The file for a user preset's path. It is inside the user folder whatever the path holds, for that may come from
        somebody else's project.
    */
    juce::File userPresetFile (const juce::String& path) const;

    /** The way back from userPresetFile(). Empty for a file that is not inside the user folder. */
    juce::String relativeUserPath (const juce::File&) const;

    /** The file for a name that the user has typed, in a folder given as a path below the user folder. */
    juce::File userFileFor (const juce::String& name, const juce::String& folder) const;

    /** Fails, with a sentence for the user, if the name would not make a file name on every system. */
    juce::Result validatePresetName (const juce::String& name, const juce::String& folder) const;

    //==============================================================================
    /** @name The file format */

    /** The XML document that holds a preset, as UTF-8. */
    std::string formatPresetDocument (const juce::ValueTree& preset, const juce::ValueTree& meta = {}) const;

    /** Writes that document. On failure an existing file is as it was. The folder must exist. */
    juce::Result
    writePresetFile (const juce::File&, const juce::ValueTree& preset, const juce::ValueTree& meta = {}) const;

    PresetLoadResult readPresetFile (const juce::File&) const;

    /** Reads a document as XML, or in ValueTree's binary form. */
    PresetLoadResult parsePresetData (std::string_view bytes) const;

    PresetLoadResult parsePresetDocument (const juce::ValueTree& document) const;
};
} // namespace tarvik
