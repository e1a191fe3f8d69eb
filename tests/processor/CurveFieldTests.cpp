/*
 * Evaluates curves over the range 0 to 1 and holds them to known values. The curves of a default
 * OrvState are checked at both ends, in the middle and for input outside the range. Curves built
 * by createCurve then check the two shapes on their own: joined points and a skewed range.
 */
#include "processor/OrvState.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
CurveField createCurve (CurveField::Shape shape, CurveField::Points points, CurveField::Skew skew = {})
{
    OrvState state;
    return { state, "test", shape, points, skew, {} };
}
} // namespace

TEST (CurveField, TheProductsCurvesPassThroughTheirVoicing)
{
    const OrvState state;

    for (const auto& [curve, atZero, atHalf, atOne] : { std::tuple { &state.recDriveDb, -28.612f, -14.546f, -0.48f },
                                                        { &state.recMakeupDb, 21.39f, 12.234f, 2.616f },
                                                        { &state.modDriveDb, -25.024f, -11.374f, 2.276f },
                                                        { &state.modMakeupDb, 12.99f, 3.708f, -0.408f } })
    {
        constexpr auto infinity = std::numeric_limits<float>::infinity();

        // Zero, negative input and NaN must all give the value at 0, so a bad input still yields a
        // finite level.
        for (const auto x : { 0.0f, -3.0f, -infinity, std::numeric_limits<float>::quiet_NaN() })
            EXPECT_NEAR (curve->evaluate (x), atZero, 1.0e-5f) << x;

        for (const auto x : { 1.0f, 3.0f, infinity })
            EXPECT_NEAR (curve->evaluate (x), atOne, 1.0e-5f) << x;

        EXPECT_NEAR (curve->evaluate (0.5f), atHalf, 1.0e-5f);
    }
}

TEST (CurveField, PointsAreJoinedSmoothlyWithoutOvershoot)
{
    const CurveField::Points points { 0.0f, 1.0f, 4.0f, 0.0f, 0.0f };
    const auto curve = createCurve (CurveField::Shape::points, points);

    // Worked out by hand: the tangents at 0, 25 and 50 % are 4, 6 and 0.
    EXPECT_FLOAT_EQ (curve.evaluate (0.125f), 0.4375f);
    // Midway between two points a cubic gives their mean plus spacing times tangent difference
    // over 8: 2.5 + 0.25 * (6 - 0) / 8 = 2.6875.
    EXPECT_FLOAT_EQ (curve.evaluate (0.375f), 2.6875f);

    for (size_t i = 0; i < 400; ++i)
    {
        // i / 100 picks the segment: i = 250 is x = 0.625, between 4 and 0. In the last segment
        // both ends are 0, so the curve must be exactly 0.
        const auto [low, high] = std::minmax (points[i / 100], points[i / 100 + 1]);
        const auto value = curve.evaluate (static_cast<float> (i) / 400.0f);
        EXPECT_TRUE (low <= value && value <= high) << i << ": " << value;
    }
}

TEST (CurveField, ASkewPassesThroughItsMiddleAndStaysInRange)
{
    // A Skew is low end, high end and value at one half. For 0, 8, 2 the middle is a quarter of
    // the range, so the exponent is 2 and x = 0.25 gives 8 * 0.0625 = 0.5. An empty range gives
    // its one value, and a middle outside the range is held to 0.001 or 0.999 of it.
    for (const auto& [skew, x, expected] : { std::tuple { CurveField::Skew { 0.0f, 8.0f, 2.0f }, 0.5f, 2.0f },
                                             { { 0.0f, 8.0f, 2.0f }, 0.25f, 0.5f },
                                             { { 3.0f, 3.0f, 9.0f }, 0.5f, 3.0f },
                                             { { 0.0f, 1.0f, 9.0f }, 0.5f, 0.999f },
                                             { { 0.0f, 1.0f, -9.0f }, 0.5f, 0.001f } })
        EXPECT_NEAR (createCurve (CurveField::Shape::skew, {}, skew).evaluate (x), expected, 1.0e-6f);
}
