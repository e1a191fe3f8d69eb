#pragma once

#include "packedassets/PackedAssetSource.h"

#include <memory>

namespace tarvik::packedassets
{
/** A source over the container that the build compiled into this module, with the key the build packed it with and
    checksums off; null when the module holds no container. Each call makes a new source. Any thread.
*/
std::shared_ptr<PackedAssetSource> createSourceFromResource();

/** The module's own container, made by createSourceFromResource() on the first call and shared by every caller in the
    process from then on; may be null, and then stays null. Any thread.
*/
std::shared_ptr<PackedAssetSource> getEmbeddedSource();
} // namespace tarvik::packedassets
