#pragma once

#include "nn/kernels/Isa.h"

namespace nn
{
/** One time step of one layer, as four phases that a caller may interleave with those of other layers.

    Each gate is its bias plus its products with x and then with h, added strictly in that order. Nothing here
    allocates or locks.
*/
struct LstmStep
{
    void operator() (const LayerView& layer, const float* x) const noexcept
    {
        sumInputs (layer, x);
        sumRecurrent (layer);
        updateCell (layer);
        updateHidden (layer);
    }

    using Phase = void (*) (const LayerView&) noexcept;

    void (*sumInputs) (const LayerView&, const float* x) noexcept; ///< gates = bias + weights * x
    Phase sumRecurrent;                                            ///< gates += weights * h
    Phase updateCell;                                              ///< c = input * candidate + forget * c
    Phase updateHidden;                                            ///< h = output * tanh (c)
};

// Defined in VectorKernels.h, and compiled by each of the builds.

template <size_t H, size_t N, typename Isa>
void lstmSumInputs (const LayerView&, const float* x) noexcept;

template <size_t H, typename Isa>
void lstmSumRecurrent (const LayerView&) noexcept;

template <size_t H, typename Isa>
void lstmCellUpdateFast (const LayerView&) noexcept;

template <size_t H, typename Isa>
void lstmHiddenUpdateFast (const LayerView&) noexcept;

// The same in every build.

void lstmCellUpdatePrecise (const LayerView&) noexcept;
void lstmHiddenUpdatePrecise (const LayerView&) noexcept;

/** The step with the build's approximation of tanh. */
template <size_t H, size_t N, typename Isa>
constexpr LstmStep lstmStepFast { lstmSumInputs<H, N, KernelIsa<H, Isa>>, lstmSumRecurrent<H, KernelIsa<H, Isa>>,
                                  lstmCellUpdateFast<H, KernelIsa<H, Isa>>,
                                  lstmHiddenUpdateFast<H, KernelIsa<H, Isa>> };

/** The same sums, followed by the standard library's exp and tanh. */
template <size_t H, size_t N, typename Isa>
constexpr LstmStep lstmStepPrecise { lstmStepFast<H, N, Isa>.sumInputs, lstmStepFast<H, N, Isa>.sumRecurrent,
                                     lstmCellUpdatePrecise, lstmHiddenUpdatePrecise };

/** The steps of all the layers of a network, in one kind of maths. */
struct NetworkSteps
{
    const LstmStep& operator[] (size_t layer) const noexcept { return layer == 0 ? first : deeper; }

    LstmStep first, deeper;
};

/** All that a network runs of one build. */
struct NetworkKernels
{
    NetworkSteps fast, precise;
};

template <size_t I, size_t H, typename Isa>
constexpr NetworkKernels networkKernels { .fast = { lstmStepFast<H, I, Isa>, lstmStepFast<H, H, Isa> },
                                          .precise = { lstmStepPrecise<H, I, Isa>, lstmStepPrecise<H, H, Isa> } };
} // namespace nn
