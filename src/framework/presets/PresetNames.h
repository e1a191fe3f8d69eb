#pragma once

#include <juce_core/juce_core.h>

// From the names that users give their presets to names that every file system accepts, and back. Any thread.

namespace tarvik
{
/** What a colon in a name stands for. The Finder shows a colon on disk as a slash. */
enum class Colon
{
    meansColon,
    meansSlash
};

/** Replaces each of / \ : * ? " < > | with a Unicode character that looks like it. */
juce::String encodeFileName (const juce::String& name, Colon = Colon::meansColon);

/** Turns the look-alikes back, be they from encodeFileName() or from the user. */
juce::String decodeFileName (const juce::String& fileName, Colon = Colon::meansColon);

/** Trims white space and dots from both ends: a leading dot hides a file, and Windows drops a trailing one. */
juce::String cleanPresetName (const juce::String& name);

juce::String withoutControlCharacters (const juce::String& name);

/** The part of a name that Windows compares with its device names: all before the first dot. */
juce::String deviceNamePart (const juce::String& name);

/** Whether Windows would take a file of this name for a device, as it does "NUL" and "com1.txt". */
bool isReservedDeviceName (const juce::String& name);

/** Makes a usable file name, without an extension, of any text at all. */
juce::String safeFileStem (const juce::String& name);

/** For a file whose name would otherwise be empty. */
inline constexpr auto fallbackPresetName = "Preset";
} // namespace tarvik
