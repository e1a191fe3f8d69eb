#pragma once

#include "packedassets/PackedAssetSource.h"

namespace tarvik::packedassets
{
/** The key that the build packed the embedded container with, from the build setting ORV_ASSET_CONTAINER_KEY.

    It is put together on each call and stands nowhere in the binary as a whole. That keeps the art from a casual look,
    no more: whoever has the plug-in has the key.
*/
ContainerKey makeEmbeddedContainerKey() noexcept;
} // namespace tarvik::packedassets
