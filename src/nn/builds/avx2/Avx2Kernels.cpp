/*
 * Builds the multiple-of-8 kernels on eight-float vectors with fused multiply-adds, tail included.
 */
#include "nn/builds/avx/Float8.h"
#include "nn/kernels/VectorKernels.h"

namespace nn
{
template <>
struct Build<Avx2>
{
    using Maths = FusedSeriesMaths<Float8<Avx2>>;
    using TailMaths = Maths;
};

NN_COMPILE_KERNELS_FOR_MULTIPLES_OF_8 (Avx2);
} // namespace nn
