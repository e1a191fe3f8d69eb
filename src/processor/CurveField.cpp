/*
 * Turns a knob position into a value by a power law, a straight line or a smooth curve through
 * five points. The constructor registers the chosen shape and the numbers of all three with the
 * state, and keeps what each registration returns. evaluate() brings the position into 0 to 1
 * before it picks a helper; the helpers rely on that range and do not check it.
 */
#include "processor/CurveField.h"

#include <algorithm>
#include <cmath>

namespace
{
float evaluateLinearCurve (CurveField::Linear curve, float x) noexcept
{
    return curve.min + (curve.max - curve.min) * x;
}

float evaluateSkewCurve (CurveField::Skew curve, float x) noexcept
{
    const auto range = curve.max - curve.min;

    if (std::abs (range) < 1.0e-9f)
        return curve.min;

    // The logarithm needs a share above 0, and a share of 1 would make the exponent 0, so mid is
    // held off both ends. From 0 to 10 with mid 2.5, the share is 0.25 and the exponent 2.
    const auto shareAtHalfWay = std::clamp ((curve.mid - curve.min) / range, 0.001f, 0.999f);
    const auto exponent = std::log (shareAtHalfWay) / std::log (0.5f);
    return curve.min + range * std::pow (x, exponent);
}

constexpr size_t numSegments = std::tuple_size_v<CurveField::Points> - 1;
constexpr float segmentWidth = 1.0f / numSegments;

/** The harmonic mean of the slopes on either side, or 0 at a turning point. That is what prevents overshoot. */
float tangentAt (const CurveField::Points& points, size_t index) noexcept
{
    const auto slopeOf = [&] (size_t segment) { return (points[segment + 1] - points[segment]) / segmentWidth; };

    if (index == 0)
        return slopeOf (0);

    if (index == numSegments)
        return slopeOf (numSegments - 1);

    const auto before = slopeOf (index - 1), after = slopeOf (index);
    return before * after > 0.0f ? 2.0f / (1.0f / before + 1.0f / after) : 0.0f;
}

/** Cubic Hermite interpolation. */
float evaluatePointsCurve (const CurveField::Points& points, float x) noexcept
{
    // At x = 1 the quotient is 4, one past the last segment, so it is held to 3 and t becomes 1.
    // At x = 0.6 it is 2.4: segment 2, t 0.4.
    const auto segment = std::min (static_cast<size_t> (x / segmentWidth), numSegments - 1);
    const auto t = x / segmentWidth - static_cast<float> (segment);
    const auto t2 = t * t, t3 = t2 * t;

    // The tangents are slopes per unit of x, while t runs from 0 to 1 within one segment, hence
    // the factor segmentWidth.
    return (2.0f * t3 - 3.0f * t2 + 1.0f) * points[segment]
           + (t3 - 2.0f * t2 + t) * segmentWidth * tangentAt (points, segment)
           + (3.0f * t2 - 2.0f * t3) * points[segment + 1] + (t3 - t2) * segmentWidth * tangentAt (points, segment + 1);
}
} // namespace

CurveField::CurveField (tarvik::State& state, const juce::String& key, Shape shape, Points p, Skew s, Linear l)
{
    const auto tune = [&] (const char* name, auto value) { return state.registerTuningValue (key + name, value); };

    selected = tune (".type", shape);
    points = { tune (".Points.p0", p[0]), tune (".Points.p25", p[1]), tune (".Points.p50", p[2]),
               tune (".Points.p75", p[3]), tune (".Points.p100", p[4]) };
    skew = { tune (".Skew.min", s.min), tune (".Skew.max", s.max), tune (".Skew.mid", s.mid) };
    linear = { tune (".Linear.min", l.min), tune (".Linear.max", l.max) };
}

float CurveField::evaluate (float position) const noexcept
{
    // Not std::clamp, which would let NaN through to become an index.
    const auto x = position > 0.0f ? std::min (position, 1.0f) : 0.0f;

    switch (selected)
    {
        case Shape::skew: return evaluateSkewCurve (skew, x);
        case Shape::linear: return evaluateLinearCurve (linear, x);
        case Shape::points: break;
    }

    return evaluatePointsCurve (points, x);
}
