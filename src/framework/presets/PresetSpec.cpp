/*
 * Derives a product's folders and translates between user presets' paths and files. Paths use
 * forward slashes and carry no extension; userPresetFile() adds both the platform's separators and
 * the extension, and relativeUserPath() takes them off. Typed names go through userFileFor(),
 * which encodes them first, and validatePresetName() measures the very file that would result.
 */
#include "framework/presets/PresetSpec.h"

#include "framework/presets/PresetNames.h"
#include "framework/services/DataFolder.h"
#include "framework/services/Files.h"

namespace tarvik
{
namespace
{
constexpr size_t maxFileNameBytes = 255;
constexpr int maxPathLength = 259;

/** Those segments of a path that lead downwards. */
juce::StringArray descendingSegments (const juce::String& path)
{
    auto segments =
        juce::StringArray::fromTokens (path.replaceCharacter (juce::File::getSeparatorChar(), '/'), "/", {});
    segments.removeEmptyStrings (true);
    segments.removeString (".");
    // Dropped, not resolved: "A/../B" becomes "A/B" and not "B".
    segments.removeString ("..");
    return segments;
}
} // namespace

juce::File PresetSpec::dataDirectory() const
{
    const auto isOverridden = dataFolderOverride != juce::File();
    const auto base =
        isOverridden ? dataFolderOverride : juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);

    // resolveDataFolder() has a say only for this maker and without an override. Otherwise the
    // folder is simply maker, then product, and an empty maker adds no level.
    if (! isOverridden && maker == makerFolderName)
        return resolveDataFolder (base, product);

    return childFile (maker.isEmpty() ? base : childFile (base, maker), product);
}

juce::File PresetSpec::userPresetFolder() const
{
    return childFile (dataDirectory(), "User Presets");
}

juce::File PresetSpec::userPresetFile (const juce::String& path) const
{
    const auto relativePath = descendingSegments (path).joinIntoString (juce::File::getSeparatorString());
    // The extension is always appended, so the path must not already have one. A path with no
    // segments left gets the fallback name.
    return childFile (userPresetFolder(), (relativePath.isEmpty() ? fallbackPresetName : relativePath) + extension);
}

juce::String PresetSpec::relativeUserPath (const juce::File& file) const
{
    const auto folder = userPresetFolder();

    if (! file.isAChildOf (folder))
        return {};

    // The 1 skips the separator. With the folder "/d/User Presets", 15 characters long, "/d/User
    // Presets/Bass/Sub.x" is cut at 16, and with the extension ".x" gives "Bass/Sub".
    const auto path = file.getFullPathName()
                          .substring (folder.getFullPathName().length() + 1)
                          .replaceCharacter (juce::File::getSeparatorChar(), '/');

    return path.endsWithIgnoreCase (extension) ? path.dropLastCharacters (extension.length()) : path;
}

juce::File PresetSpec::userFileFor (const juce::String& name, const juce::String& folder) const
{
    // Encoding turns a slash in the name into a look-alike, so "AC/DC" stays one file and does not
    // become a folder. The folder is not encoded, as its slashes do separate levels.
    const auto stem = encodeFileName (cleanPresetName (name));
    return userPresetFile (folder + "/" + (stem.isEmpty() ? fallbackPresetName : stem));
}

juce::Result PresetSpec::validatePresetName (const juce::String& name, const juce::String& folder) const
{
    const auto cleanName = cleanPresetName (name);

    if (cleanName.isEmpty())
        return juce::Result::fail ("Type a name with at least one letter or number.");

    if (cleanName != withoutControlCharacters (cleanName))
        return juce::Result::fail ("Preset names can't contain control characters such as tabs or line breaks.");

    if (isReservedDeviceName (cleanName))
        return juce::Result::fail ("\"" + deviceNamePart (cleanName)
                                   + "\" is a name Windows keeps for itself. Choose another name.");

    const auto file = userFileFor (cleanName, folder);

    // The file name, extension included, is counted in bytes, where one look-alike takes two or
    // three. The full path is counted in characters, so the same name may fit in one folder and
    // not in a deeper one.
    if (file.getFileName().getNumBytesAsUTF8() > maxFileNameBytes || file.getFullPathName().length() > maxPathLength)
        return juce::Result::fail ("That name is too long. Choose a shorter one.");

    return juce::Result::ok();
}
} // namespace tarvik
