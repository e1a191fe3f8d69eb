#pragma once

#include <cmath>

/** Saturates towards +a above 0 and towards -b below it: asymmetric, so that a lopsided signal gains even harmonics. */
inline double expShaper (double a, double b, double u) noexcept
{
    return u >= 0.0 ? a * (1.0 - std::exp (-u / a)) : -b * (1.0 - std::exp (u / b));
}

/** Linear up to 1 - k, a parabola that meets 1 with zero slope at 1 + k, then 1; odd. A knee below 1e-6 is a hard
    clip at +/-1.
*/
inline double softKneeClip (double k, double u) noexcept
{
    const auto magnitude = std::abs (u);
    double shaped = 1.0;

    if (k < 1.0e-6)
        shaped = std::min (magnitude, 1.0);
    else if (magnitude <= 1.0 - k)
        shaped = magnitude;
    else if (magnitude < 1.0 + k)
        shaped = 1.0 - (1.0 + k - magnitude) * (1.0 + k - magnitude) / (4.0 * k);

    return u < 0.0 ? -shaped : shaped;
}
