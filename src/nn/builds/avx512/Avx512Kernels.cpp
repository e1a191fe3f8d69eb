// GCC 12 warns about the deliberately undefined operands inside its own AVX-512 intrinsics (its bug 105593).
#if defined(__GNUC__) && ! defined(__clang__)
    #pragma GCC diagnostic ignored "-Wuninitialized"
    #pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include "nn/builds/avx/Float8.h"
#include "nn/kernels/VectorKernels.h"

namespace nn
{
namespace
{
// Sixteen floats. It needs no Isa parameter, because the unnamed namespace already keeps its
// functions private to this build.
struct Float16
{
    static constexpr size_t size = 16;

    Float16() = default;
    Float16 (__m512 initial) noexcept : lanes (initial) {}
    Float16 (float value) noexcept : lanes (_mm512_set1_ps (value)) {}

    // Unaligned, as LayerView promises no alignment for its arrays.
    static Float16 load (const float* source) noexcept { return _mm512_loadu_ps (source); }
    void store (float* dest) const noexcept { _mm512_storeu_ps (dest, lanes); }

    friend Float16 operator+ (Float16 a, Float16 b) noexcept { return _mm512_add_ps (a.lanes, b.lanes); }
    friend Float16 operator* (Float16 a, Float16 b) noexcept { return _mm512_mul_ps (a.lanes, b.lanes); }
    friend Float16 operator/ (Float16 a, Float16 b) noexcept { return _mm512_div_ps (a.lanes, b.lanes); }
    friend Float16 min (Float16 a, Float16 b) noexcept { return _mm512_min_ps (a.lanes, b.lanes); }
    friend Float16 max (Float16 a, Float16 b) noexcept { return _mm512_max_ps (a.lanes, b.lanes); }
    friend Float16 sqrt (Float16 a) noexcept { return _mm512_sqrt_ps (a.lanes); }
    friend Float16 fma (Float16 a, Float16 b, Float16 c) noexcept
    {
        return _mm512_fmadd_ps (a.lanes, b.lanes, c.lanes);
    }

    __m512 lanes;
};

/** The last 8 units of hidden sizes 8, 24 and 40, which round as the baseline's do. */
struct HalfWidthMaths : SeriesMaths<Float8<Avx512>>
{
    // The free fastTanhOfBoth finds this by its name and signature and prefers it to two separate
    // calls. It must go through SeriesMaths, not the fused one, so that each lane rounds just as
    // the inherited fastTanh would.
    static VectorPair<Vector> fastTanhOfBoth (Vector a, Vector b) noexcept
    {
        // The cast leaves the upper eight lanes undefined, and the insert fills them: a takes
        // lanes 0 to 7 and b lanes 8 to 15.
        const auto both =
            SeriesMaths<Float16>::fastTanh (_mm512_insertf32x8 (_mm512_castps256_ps512 (a.lanes), b.lanes, 1));
        return { _mm512_castps512_ps256 (both.lanes), _mm512_extractf32x8_ps (both.lanes, 1) };
    }
};
} // namespace

// A hidden size of 24 is one vector of 16 with fused rounding and a tail of 8 without it; 32
// leaves no tail.
template <>
struct Build<Avx512>
{
    using Maths = FusedSeriesMaths<Float16>;
    using TailMaths = HalfWidthMaths;
};

NN_COMPILE_KERNELS_FOR_MULTIPLES_OF_8 (Avx512);
} // namespace nn
