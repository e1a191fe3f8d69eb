#include "packedassets/FileSource.h"

namespace tarvik::packedassets
{
namespace
{
/** The mapping is declared first, so that it is released after the source that points into it. */
struct MappedSource
{
    MappedSource (const juce::File& file, const ContainerKey& key)
        : mapping (file, juce::MemoryMappedFile::readOnly, false),
          source ({ static_cast<const std::uint8_t*> (mapping.getData()), mapping.getSize() }, key)
    {
    }

    juce::MemoryMappedFile mapping;
    PackedAssetSource source;
};
} // namespace

std::shared_ptr<PackedAssetSource> createSourceFromFile (const juce::File& file, const ContainerKey& key)
{
    if (! file.existsAsFile())
        return nullptr;

    auto mapped = std::make_shared<MappedSource> (file, key);

    if (mapped->mapping.getData() == nullptr || mapped->mapping.getSize() == 0)
        return nullptr;

    // Shares ownership of the whole, hands out the source.
    return { mapped, &mapped->source };
}
} // namespace tarvik::packedassets
