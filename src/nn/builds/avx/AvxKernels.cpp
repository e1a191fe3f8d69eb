#include "nn/builds/avx/Float8.h"
#include "nn/kernels/VectorKernels.h"

namespace nn
{
namespace
{
/** Rounds every operation by itself, and gets by without a square root, which is slow on these processors. */
struct PadeMaths
{
    using Vector = Float8<Avx>;

    static Vector mulAdd (Vector a, Vector b, Vector c) noexcept { return a * b + c; }

    /** The [7/6] Padé approximant: tanh to within 1e-4 for every input, and never quite ±1. NaN counts as -∞. */
    static Vector fastTanh (Vector unclamped) noexcept
    {
        // The approximant passes 1 just beyond this.
        constexpr float limit = 4.97f;

        const auto x = min (max (unclamped, -limit), limit);
        const auto square = x * x;
        const auto numerator = ((square + 378.0f) * square + 17325.0f) * square + 135135.0f;
        const auto denominator = ((28.0f * square + 3150.0f) * square + 62370.0f) * square + 135135.0f;
        return numerator * x / denominator;
    }
};
} // namespace

template <>
struct Build<Avx>
{
    using Maths = PadeMaths;
    using TailMaths = Maths;
};

NN_COMPILE_KERNELS_FOR_MULTIPLES_OF_8 (Avx);
} // namespace nn
