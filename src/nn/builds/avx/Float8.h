/*
 * Wraps the 256-bit intrinsics in operators, so that the kernel arithmetic can be written once for
 * several vector widths. The Isa parameter gives each build's functions distinct names; otherwise
 * the linker could merge them and run one build's instructions in another.
 */
#pragma once

#include <cstddef>
#include <immintrin.h>

namespace nn
{
/** Eight floats. Isa does nothing but give each build that uses this its own copy of the functions. */
template <typename Isa>
struct Float8
{
    static constexpr std::size_t size = 8;

    Float8() = default;
    Float8 (__m256 initial) noexcept : lanes (initial) {}
    // Implicit, so that a plain constant in a formula spreads to all eight lanes.
    Float8 (float value) noexcept : lanes (_mm256_set1_ps (value)) {}

    static Float8 load (const float* source) noexcept { return _mm256_loadu_ps (source); }
    void store (float* dest) const noexcept { _mm256_storeu_ps (dest, lanes); }

    friend Float8 operator+ (Float8 a, Float8 b) noexcept { return _mm256_add_ps (a.lanes, b.lanes); }
    friend Float8 operator* (Float8 a, Float8 b) noexcept { return _mm256_mul_ps (a.lanes, b.lanes); }
    friend Float8 operator/ (Float8 a, Float8 b) noexcept { return _mm256_div_ps (a.lanes, b.lanes); }
    friend Float8 min (Float8 a, Float8 b) noexcept { return _mm256_min_ps (a.lanes, b.lanes); }
    friend Float8 max (Float8 a, Float8 b) noexcept { return _mm256_max_ps (a.lanes, b.lanes); }
    friend Float8 sqrt (Float8 a) noexcept { return _mm256_sqrt_ps (a.lanes); }
    // Needs FMA, which AVX alone does not include; the Avx build's PadeMaths multiplies and adds
    // separately instead.
    friend Float8 fma (Float8 a, Float8 b, Float8 c) noexcept { return _mm256_fmadd_ps (a.lanes, b.lanes, c.lanes); }

    __m256 lanes;
};
} // namespace nn
