#include "packedassets/EmbeddedSource.h"

#include "packedassets/EmbeddedKey.h"

#include <PanelAssetBytes.h>

namespace tarvik::packedassets
{
std::shared_ptr<PackedAssetSource> createSourceFromResource()
{
    const auto bytes = PanelAssetBytes::panel_assets;

    if (bytes.empty())
        return nullptr;

    // The bytes are a constant of this module, so they outlive every source made over them.
    return std::make_shared<PackedAssetSource> (
        std::span (reinterpret_cast<const std::uint8_t*> (bytes.data()), bytes.size()), makeEmbeddedContainerKey());
}

std::shared_ptr<PackedAssetSource> getEmbeddedSource()
{
    static const auto source = createSourceFromResource();
    return source;
}
} // namespace tarvik::packedassets
