#pragma once

#include "nn/kernels/LayerView.h"

#include <type_traits>

namespace nn
{
// The instruction sets that the kernels are built for. Each has its folder in builds/.
struct Sse2;
struct Avx;
struct Avx2;
struct Avx512;

/** Whose kernels step a layer: the wider builds have their own only for hidden sizes that are multiples of 8. */
template <size_t H, typename Isa>
using KernelIsa = std::conditional_t<H != runtimeSize && H % 8 == 0, Isa, Sse2>;
} // namespace nn
