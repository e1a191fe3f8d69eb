#pragma once

#include "nn/model/BasicLstmModel.h"

#include <memory>

namespace nn
{
template <typename Isa>
constexpr auto levelOfBuild = CpuLevel::Sse2;
template <>
inline constexpr auto levelOfBuild<Avx> = CpuLevel::Avx;
template <>
inline constexpr auto levelOfBuild<Avx2> = CpuLevel::Avx2;
template <>
inline constexpr auto levelOfBuild<Avx512> = CpuLevel::Avx512;

/** A model of I inputs and L layers of H units, on the kernels that the build for Isa has for these very sizes. */
template <size_t I, size_t H, size_t L, typename Isa>
class FixedLstmModel final : public BasicLstmModel
{
public:
    static std::unique_ptr<LstmModel> create (std::span<const float> weights, bool residual)
    {
        return std::make_unique<FixedLstmModel> (weights, residual);
    }

    FixedLstmModel (std::span<const float> weights, bool addsInput)
        : BasicLstmModel (
            networkKernels<I, H, Isa>, { .inputs = I, .hidden = H, .layers = L, .residual = addsInput }, weights)
    {
    }

    CpuLevel getCpuLevel() const noexcept override { return levelOfBuild<Isa>; }
    bool isFixedSize() const noexcept override { return true; }
};
} // namespace nn
