#include "nn/model/ModelBlobKey.h"

#include "nn/model/MaskedKey.h"

namespace nn
{
namespace
{
constexpr MaskedKey<0xa7, 0x3d> maskedKey { ORV_MODEL_BLOB_KEY };
} // namespace

ModelBlobKey makeModelBlobKey() noexcept
{
    return maskedKey.unmask();
}
} // namespace nn
