/*
 * Converts names by swapping characters at matching positions in two lists, trimming the ends and
 * testing for Windows device names. safeFileStem() chains these steps to repair any text, while
 * the single functions let callers validate a name and refuse it instead.
 */
#include "framework/presets/PresetNames.h"

namespace tarvik
{
namespace
{
constexpr auto reservedCharacters = "/\\:*?\"<>|";

/** In the same order. */
constexpr auto lookAlikes = "\u2215\u29f5\ua789\u2217\uff1f\u02ba\u02c2\u02c3\u2223";

juce::String resolveColons (const juce::String& name, Colon colon)
{
    return colon == Colon::meansSlash ? name.replaceCharacter (':', '/') : name;
}

bool isTrimmed (juce::juce_wchar character)
{
    return character == '.' || juce::CharacterFunctions::isWhitespace (character);
}

bool isControlCharacter (juce::juce_wchar character)
{
    return character < 32 || (character >= 127 && character <= 159);
}
} // namespace

juce::String encodeFileName (const juce::String& name, Colon colon)
{
    // Colons are resolved first, so one that means a slash ends up as the slash's look-alike and
    // not the colon's.
    return resolveColons (name, colon).replaceCharacters (reservedCharacters, juce::String::fromUTF8 (lookAlikes));
}

juce::String decodeFileName (const juce::String& fileName, Colon colon)
{
    return resolveColons (fileName, colon).replaceCharacters (juce::String::fromUTF8 (lookAlikes), reservedCharacters);
}

juce::String cleanPresetName (const juce::String& name)
{
    auto start = name.begin(), end = name.end();

    // Only the ends are trimmed: " .My.Pad. " becomes "My.Pad", and "..." becomes empty, which
    // callers must handle.
    while (start != end && isTrimmed (*start))
        ++start;

    while (start != end && isTrimmed (*(end - 1)))
        --end;

    return { start, end };
}

juce::String withoutControlCharacters (const juce::String& name)
{
    juce::String result;

    for (const auto character : name)
        if (! isControlCharacter (character))
            result += character;

    return result;
}

juce::String deviceNamePart (const juce::String& name)
{
    return name.upToFirstOccurrenceOf (".", false, false).trimEnd();
}

bool isReservedDeviceName (const juce::String& name)
{
    const auto device = deviceNamePart (name).toUpperCase();

    // "com1.txt" is reduced to "COM1" and matches. "COM10" has five characters and does not.
    if (device.length() == 4 && device[3] >= '1' && device[3] <= '9')
        return device.startsWith ("COM") || device.startsWith ("LPT");

    return device == "CON" || device == "PRN" || device == "AUX" || device == "NUL";
}

juce::String safeFileStem (const juce::String& name)
{
    // Control characters go before the trimming, since removing one may expose a space or dot at
    // the end. Decoding first lets look-alikes and real characters come out the same.
    const auto stem = cleanPresetName (withoutControlCharacters (decodeFileName (name)));

    if (stem.isEmpty())
        return fallbackPresetName;

    if (! isReservedDeviceName (stem))
        return encodeFileName (stem);

    // Before the first dot, or "NUL.old" would still be a device.
    const auto device = deviceNamePart (stem);
    // "NUL.old" becomes "NUL Preset.old", whose part before the dot is no longer a device name.
    return encodeFileName (device + " " + fallbackPresetName + stem.substring (device.length()));
}
} // namespace tarvik
