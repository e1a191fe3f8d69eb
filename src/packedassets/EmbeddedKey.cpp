#include "packedassets/EmbeddedKey.h"

#include "nn/model/MaskedKey.h"

namespace tarvik::packedassets
{
namespace
{
constexpr nn::MaskedKey<0x5b, 0x95> maskedKey { ORV_ASSET_CONTAINER_KEY };
} // namespace

ContainerKey makeEmbeddedContainerKey() noexcept
{
    return maskedKey.unmask();
}
} // namespace tarvik::packedassets
