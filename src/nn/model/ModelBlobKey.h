#pragma once

#include "nn/model/HexKey.h"

namespace nn
{
using ModelBlobKey = KeyBytes;

/** The key that this build's blobs are enciphered with, from the build setting ORV_MODEL_BLOB_KEY.

    It is put together on each call and stands nowhere in the binary as a whole. That keeps the weights from a casual
    look, no more: whoever has the plug-in has the key.
*/
ModelBlobKey makeModelBlobKey() noexcept;
} // namespace nn
