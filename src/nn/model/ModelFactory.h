#pragma once

#include "nn/model/ModelDescriptor.h"
#include "nn/model/ModelHolder.h"

#include <optional>
#include <span>

namespace nn
{
/** Builds a network from its weights in blob order, or nothing if they do not fit the shape or it is no valid shape.

    Networks of 1 or 2 inputs, 1 or 2 layers and 8, 10, 12, 16, 20, 24, 32, 40 or 48 units get a fixed-size model in the
    build for the given level, which the processor must be able to run. All others get the runtime-sized model.

    Any thread but the audio thread.
*/
std::optional<ModelHolder>
createLstmModel (const ModelDescriptor&, std::span<const float> weights, CpuLevel = cpuLevel());
} // namespace nn
