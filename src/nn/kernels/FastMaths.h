#pragma once

// The arithmetic of the fast kernels, over any vector of floats from builds/.
//
// A "Maths" names its Vector and says how it rounds a * b + c (mulAdd) and how it approximates tanh (fastTanh). The
// order of the operations is part of the sound. A vector's min and max return their second argument when either is
// NaN, as the instructions do.

namespace nn
{
/** tanh as sinh / sqrt (sinh² + 1), with a fitted series for sinh. x must lie within ±seriesLimit. */
template <typename Maths, typename Vector>
[[gnu::always_inline]] inline Vector seriesTanh (Vector x) noexcept
{
    const auto square = x * x;

    auto series = Maths::mulAdd (3.3376555e-08f, square, 2.6366135e-06f);
    series = Maths::mulAdd (series, square, 0.00019902733f);
    series = Maths::mulAdd (series, square, 0.0083322385f);
    series = Maths::mulAdd (series, square, 0.16666716f);
    series = Maths::mulAdd (series, square, 1.0f);

    const auto sinh = series * x;
    return sinh / sqrt (Maths::mulAdd (sinh, sinh, 1.0f));
}

constexpr float seriesLimit = 12.0f;

/** Rounds every operation by itself. */
template <typename V>
struct SeriesMaths
{
    using Vector = V;

    static V mulAdd (V a, V b, V c) noexcept { return a * b + c; }

    /** tanh to within 2e-7 for every input, and exactly ±1 from ±12 on. NaN gives NaN. */
    static V fastTanh (V x) noexcept { return seriesTanh<SeriesMaths> (min (seriesLimit, max (-seriesLimit, x))); }
};

/** Rounds a multiply and the add that follows it only once. */
template <typename V>
struct FusedSeriesMaths
{
    using Vector = V;

    static V mulAdd (V a, V b, V c) noexcept { return fma (a, b, c); }

    /** tanh to within 2e-7 for every input, and exactly ±1 from ±12 on. NaN gives -1. */
    static V fastTanh (V x) noexcept { return seriesTanh<FusedSeriesMaths> (min (max (x, -seriesLimit), seriesLimit)); }
};

template <typename Vector>
struct VectorPair
{
    Vector first, second;
};

/** A Maths whose vectors fill only half a register may offer to do two for the price of one. */
template <typename Maths, typename Vector>
[[gnu::always_inline]] inline VectorPair<Vector> fastTanhOfBoth (Vector a, Vector b) noexcept
{
    if constexpr (requires { Maths::fastTanhOfBoth (a, b); })
        return Maths::fastTanhOfBoth (a, b);
    else
        return { Maths::fastTanh (a), Maths::fastTanh (b) };
}
} // namespace nn
