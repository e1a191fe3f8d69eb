#pragma once

#include <juce_core/juce_core.h>

#include <functional>

namespace TarvikLabs::BinaryAssetUtilities
{
/** Reads a compiled-in resource table, the kind that lists its names and looks up data and original file names by
    resource name. Names are turned into resource names as the table's generator does. Any thread, as the table's
    functions.
*/
struct BinaryAssetLoader
{
    using GetNamedResource = const char* (*) (const char* resourceName, int& size);
    using GetOriginalFilename = const char* (*) (const char* resourceName);
    using ResourceCallback =
        std::function<void (const char* resourceName, const char* data, int size, juce::String originalFilename)>;

    BinaryAssetLoader (const char* const* namedResourceList,
                       int namedResourceListSize,
                       GetNamedResource getNamedResourceFunction,
                       GetOriginalFilename getOriginalFilenameFunction);
    virtual ~BinaryAssetLoader() = default;

    /** Spaces and dots become "_", and "-" is dropped: "my-knob 2.png" is "myknob_2_png". */
    static juce::String toResourceName (const juce::String& name);

    /** The data of the name's resource, or null; size is set to its length. */
    const char* getData (const juce::String& name, int& size) const;

    /** The name's resource as text; empty when there is none or it is empty. */
    juce::String getText (const juce::String& name) const;

    /** Empty when the table has none for the resource. */
    juce::String getOriginalFilename (const char* resourceName) const;

    /** Calls back, in table order, for each resource with data whose original file name starts with prefix. */
    void forEachWithPrefix (const juce::String& prefix, const ResourceCallback& callback) const;

    const char* const* const namedResourceList;
    const int namedResourceListSize;
    const GetNamedResource getNamedResourceFunction;
    const GetOriginalFilename getOriginalFilenameFunction;
};
} // namespace TarvikLabs::BinaryAssetUtilities
