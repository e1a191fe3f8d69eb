#pragma once

#include <cstring>

// A batch of sequences, one to a lane, is what the trainer runs on: every operation of the network does the same to
// sixteen sequences, which the compiler turns into whole vector instructions.

namespace trainer
{
constexpr int numLanes = 16;

/** Eight lanes: one register of the vector units that every x86-64 processor since 2013 has. */
using HalfLanes = float __attribute__ ((vector_size (8 * sizeof (float))));

/** Sixteen lanes as two halves. The compiler keeps a vector wider than the processor's registers in memory, which is
    many times slower than two registers. */
struct Lanes
{
    HalfLanes low, high;

    float operator[] (int lane) const noexcept { return lane < 8 ? low[lane] : high[lane - 8]; }

    void set (int lane, float value) noexcept
    {
        if (lane < 8)
            low[lane] = value;
        else
            high[lane - 8] = value;
    }

    Lanes& operator+= (Lanes other) noexcept
    {
        low += other.low;
        high += other.high;
        return *this;
    }
};

inline Lanes operator+ (Lanes a, Lanes b) noexcept
{
    return { a.low + b.low, a.high + b.high };
}
inline Lanes operator- (Lanes a, Lanes b) noexcept
{
    return { a.low - b.low, a.high - b.high };
}
inline Lanes operator* (Lanes a, Lanes b) noexcept
{
    return { a.low * b.low, a.high * b.high };
}
inline Lanes operator/ (Lanes a, Lanes b) noexcept
{
    return { a.low / b.low, a.high / b.high };
}
inline Lanes operator+ (Lanes a, float b) noexcept
{
    return { a.low + b, a.high + b };
}
inline Lanes operator* (float a, Lanes b) noexcept
{
    return { a * b.low, a * b.high };
}
inline Lanes operator* (Lanes a, float b) noexcept
{
    return { a.low * b, a.high * b };
}
inline Lanes operator- (float a, Lanes b) noexcept
{
    return { a - b.low, a - b.high };
}

inline Lanes broadcast (float value) noexcept
{
    return { HalfLanes {} + value, HalfLanes {} + value };
}

inline HalfLanes clampHalf (HalfLanes x, float limit) noexcept
{
    const auto high = HalfLanes {} + limit, low = HalfLanes {} - limit;
    x = x > high ? high : x;
    return x < low ? low : x;
}

inline HalfLanes squareRootOfHalf (HalfLanes x) noexcept
{
    HalfLanes root;

    for (int lane = 0; lane < 8; ++lane)
        root[lane] = __builtin_sqrtf (x[lane]);

    return root;
}

inline Lanes clampLanes (Lanes x, float limit) noexcept
{
    return { clampHalf (x.low, limit), clampHalf (x.high, limit) };
}
inline Lanes squareRoot (Lanes x) noexcept
{
    return { squareRootOfHalf (x.low), squareRootOfHalf (x.high) };
}

/** The product's own tanh, lane by lane: the same series, so the networks learn the maths they will run with.
    Within 2e-7 of tanh for every input. */
inline Lanes tanhOf (Lanes x) noexcept
{
    x = clampLanes (x, 12.0f);
    const auto square = x * x;
    auto series = 3.3376555e-08f * square + 2.6366135e-06f;
    series = series * square + 0.00019902733f;
    series = series * square + 0.0083322385f;
    series = series * square + 0.16666716f;
    series = series * square + 1.0f;
    const auto sinh = series * x;
    return sinh / squareRoot (sinh * sinh + 1.0f);
}

inline Lanes sigmoidOf (Lanes x) noexcept
{
    return 0.5f * (tanhOf (0.5f * x) + 1.0f);
}

inline float sumOf (Lanes x) noexcept
{
    auto sum = 0.0f;

    for (int lane = 0; lane < numLanes; ++lane)
        sum += x[lane];

    return sum;
}
} // namespace trainer
