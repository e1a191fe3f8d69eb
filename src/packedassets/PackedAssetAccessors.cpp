#include "packedassets/PackedAssetAccessors.h"

#include "packedassets/ImageDecoding.h"

namespace tarvik::packedassets
{
juce::MemoryBlock getMemoryBlock (const PackedAssetSource& source, std::string_view name)
{
    const auto bytes = source.readEntry (name);
    return bytes ? juce::MemoryBlock (bytes->data(), bytes->size()) : juce::MemoryBlock();
}

juce::String getString (const PackedAssetSource& source, std::string_view name)
{
    auto bytes = source.readEntry (name);

    if (! bytes)
        return {};

    // Bytes that are not UTF-8 would make a broken string, which JUCE only asserts against. The terminator is for JUCE,
    // which looks at the byte after a text that is only a byte-order mark.
    const auto size = static_cast<int> (bytes->size());
    bytes->push_back (0);
    return juce::String::createStringFromData (bytes->data(), size);
}

juce::Image getImage (const PackedAssetSource& source, std::string_view name)
{
    const auto bytes = source.readEntry (name);

    if (! bytes)
        return {};

    return decodeImage (bytes->data(), bytes->size());
}
} // namespace tarvik::packedassets
