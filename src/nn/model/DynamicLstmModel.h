#pragma once

#include "nn/model/BasicLstmModel.h"

namespace nn
{
/** A model of any shape. It always runs the baseline build, and gives the bits that a fixed-size one would there. */
class DynamicLstmModel final : public BasicLstmModel
{
public:
    DynamicLstmModel (const ModelDescriptor& descriptor, std::span<const float> weights)
        : BasicLstmModel (networkKernels<runtimeSize, runtimeSize, Sse2>, descriptor, weights)
    {
    }

    CpuLevel getCpuLevel() const noexcept override { return CpuLevel::Sse2; }
    bool isFixedSize() const noexcept override { return false; }
};
} // namespace nn
