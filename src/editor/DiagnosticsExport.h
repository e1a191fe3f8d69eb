#pragma once

#include <juce_core/juce_core.h>

namespace orv
{
/** Where a diagnostics report is saved, and how, so that the user can attach it to a support request. Any thread
    but the audio thread.
*/

/** The Downloads folder in the user's home folder, or the desktop when there is no such folder. */
juce::File diagnosticsFolder();

/** The report's file in the folder: the product's name, " diagnostics ", the local time as "2026-10-08 14.05.09"
    (no colons, which some file systems refuse) and ".txt".
*/
juce::File diagnosticsFile (const juce::File& folder, juce::Time when);

/** Replaces the file's content with the text as UTF-8 with line feeds, creating its folder if missing. The failure
    names the file: "Couldn't write " + full path + " (no write access?)".
*/
juce::Result writeDiagnostics (const juce::File& target, const juce::String& text);
} // namespace orv
