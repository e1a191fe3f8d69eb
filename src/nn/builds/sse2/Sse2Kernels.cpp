/*
 * Builds the baseline kernels on four-float vectors, with single floats for the tail. Besides the
 * multiples of 8 it covers the sizes that KernelIsa sends here whichever instruction set is in
 * use.
 */
#include "nn/kernels/VectorKernels.h"

#include <emmintrin.h>

namespace nn
{
namespace
{
/** Four floats, or just one in the lowest lane. */
template <size_t Size>
struct Floats
{
    static constexpr size_t size = Size;

    Floats() = default;
    Floats (__m128 initial) noexcept : lanes (initial) {}
    Floats (float value) noexcept : lanes (_mm_set1_ps (value)) {}

    static Floats load (const float* source) noexcept
    {
        // The single load reads just one float, so a tail never reads past the end of its array,
        // and it zeroes the other three lanes.
        return Size == 1 ? _mm_load_ss (source) : _mm_loadu_ps (source);
    }
    void store (float* dest) const noexcept { Size == 1 ? _mm_store_ss (dest, lanes) : _mm_storeu_ps (dest, lanes); }

    friend Floats operator+ (Floats a, Floats b) noexcept { return _mm_add_ps (a.lanes, b.lanes); }
    friend Floats operator* (Floats a, Floats b) noexcept { return _mm_mul_ps (a.lanes, b.lanes); }
    friend Floats operator/ (Floats a, Floats b) noexcept { return _mm_div_ps (a.lanes, b.lanes); }
    friend Floats min (Floats a, Floats b) noexcept { return _mm_min_ps (a.lanes, b.lanes); }
    friend Floats max (Floats a, Floats b) noexcept { return _mm_max_ps (a.lanes, b.lanes); }
    friend Floats sqrt (Floats a) noexcept { return _mm_sqrt_ps (a.lanes); }

    __m128 lanes;
};
} // namespace

// Neither Maths fuses, so a unit rounds alike in a vector or in the tail. A hidden size of 10
// leaves two units over after two vectors of four.
template <>
struct Build<Sse2>
{
    using Maths = SeriesMaths<Floats<4>>;
    using TailMaths = SeriesMaths<Floats<1>>;
};

NN_COMPILE_KERNELS_FOR_MULTIPLES_OF_8 (Sse2);

// These serve every build.
NN_COMPILE_KERNELS (10, Sse2);
NN_COMPILE_KERNELS (12, Sse2);
NN_COMPILE_KERNELS (20, Sse2);
// runtimeSize is 0, which also passes the multiple-of-8 test, so KernelIsa excludes it by name to
// bring it here.
NN_COMPILE_KERNELS (runtimeSize, Sse2);
} // namespace nn
