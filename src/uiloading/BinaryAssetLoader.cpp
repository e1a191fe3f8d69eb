/*
 * Reads a resource table through the list and the two functions given at construction. Look-ups by
 * file name pass through toResourceName first, while forEachWithPrefix walks the table's own names
 * and uses them as they are. A missing entry ends as null data, an empty string or a skipped
 * callback.
 */
#include "uiloading/BinaryAssetLoader.h"

namespace TarvikLabs::BinaryAssetUtilities
{
// Only the pointers are kept, so the list must outlive the loader.
BinaryAssetLoader::BinaryAssetLoader (const char* const* list,
                                      int listSize,
                                      GetNamedResource getNamedResource,
                                      GetOriginalFilename getOriginalFilenameToUse)
    : namedResourceList (list),
      namedResourceListSize (listSize),
      getNamedResourceFunction (getNamedResource),
      getOriginalFilenameFunction (getOriginalFilenameToUse)
{
}

juce::String BinaryAssetLoader::toResourceName (const juce::String& name)
{
    // A name already converted comes out unchanged. Different files can share a result: "a b.png"
    // and "a_b.png" both give "a_b_png".
    return name.replace (" ", "_").replace (".", "_").removeCharacters ("-");
}

const char* BinaryAssetLoader::getData (const juce::String& name, int& size) const
{
    // Zeroed first, so size is defined even if the look-up leaves it alone.
    size = 0;
    return getNamedResourceFunction (toResourceName (name).toRawUTF8(), size);
}

juce::String BinaryAssetLoader::getText (const juce::String& name) const
{
    int size = 0;
    const auto* data = getData (name, size);

    if (data == nullptr || size <= 0)
        return {};

    return juce::String::createStringFromData (data, size);
}

juce::String BinaryAssetLoader::getOriginalFilename (const char* resourceName) const
{
    const auto* original = getOriginalFilenameFunction (resourceName);
    return original != nullptr ? juce::String::fromUTF8 (original) : juce::String();
}

void BinaryAssetLoader::forEachWithPrefix (const juce::String& prefix, const ResourceCallback& callback) const
{
    for (int i = 0; i < namedResourceListSize; ++i)
    {
        const auto* resourceName = namedResourceList[i];
        const auto original = getOriginalFilename (resourceName);

        // The empty test matters when prefix is empty too, since every string starts with an empty
        // prefix.
        if (original.isEmpty() || ! original.startsWith (prefix))
            continue;

        int size = 0;

        if (const auto* data = getNamedResourceFunction (resourceName, size); data != nullptr && size > 0)
            callback (resourceName, data, size, original);
    }
}
} // namespace TarvikLabs::BinaryAssetUtilities
