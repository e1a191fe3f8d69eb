/*
 * Checks a linear solver on small systems with known answers, and two Newton solvers that look for
 * the state an LSTM layer settles in under a constant input. The fixture ties a layer, its input
 * and a step function into one context, which both solvers work on in place, leaving their answer
 * in the layer. The Newton tests therefore compare that state with a long plain run, and also pin
 * down the iteration limit, the tolerance and the handling of NaN.
 */
#include "Fixtures.h"

#include "nn/model/LstmLayer.h"
#include "nn/solver/GaussSolve.h"
#include "nn/solver/NewtonSolve.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace test;
using testing::FloatNear, testing::Pointwise;

TEST (GaussSolve, ExchangesRowsToGetPastAZeroOrTinyPivot)
{
    for (const auto corner : { 0.0f, 1.0e-12f })
    {
        // Row by row with the solution 1, -2, 3: 2 * -2 + 3 = -1, 1 - 2 + 3 = 2 and 4 + 2 + 9 =
        // 15. Dividing by a corner of 1e-12 would swamp the other coefficients in float precision.
        Floats a { corner, 2, 1, 1, 1, 1, 4, -1, 3 }, b { -1, 2, 15 };
        ASSERT_TRUE (nn::gaussSolve (a, b));
        EXPECT_THAT (b, Pointwise (FloatNear (1.0e-5f), Floats { 1, -2, 3 }));
    }
}

TEST (GaussSolve, RefusesASystemWithoutAUsablePivot)
{
    const auto solves = [] (Floats a)
    {
        Floats b { 1, 1 };
        return nn::gaussSolve (a, b);
    };

    EXPECT_FALSE (solves ({ 0, 1, 0, 2 }));
    EXPECT_FALSE (solves ({ 1, 2, 2, 4 }));
    // The largest float below 1e-20 is refused and 1e-20 itself accepted, which pins the limit
    // from both sides.
    EXPECT_FALSE (solves ({ 1, 0, 0, std::nextafter (1.0e-20f, 0.0f) }));
    EXPECT_TRUE (solves ({ 1, 0, 0, 1.0e-20f }));
}

namespace
{
struct NewtonSolve : testing::Test
{
    static constexpr std::array solvers { nn::newtonSolveFull, nn::newtonSolveReduced };

    void loadRandomWeights() { nn::unpackLayerWeights (layer, noise (weightCount ({ 1, 48, 1 }), 0.3f).data()); }

    nn::LstmLayer layer { 48, 1 };
    float x = 0.5f;
    // Declared last because it takes the layer's view and the address of x; a later change to x
    // reaches the solvers through that pointer.
    nn::StateMapContext context { layer.view, &x, nn::lstmStepPrecise<48, 1, nn::Sse2> };
};
} // namespace

TEST_F (NewtonSolve, BothFindTheStateThatALongRunEndsInWithoutAllocating)
{
    loadRandomWeights();

    for (int i = 0; i < 200; ++i)
        context.step (layer.view, &x);

    const auto h = layer.h, c = layer.c;

    for (const auto solve : solvers)
    {
        // The long run left the answer in the layer, so it is wiped first; a solver that wrote
        // nothing back would fail the comparison.
        std::ranges::fill (layer.h, NAN);
        std::ranges::fill (layer.c, NAN);

        EXPECT_EQ (countAllocations ([&] { EXPECT_TRUE (solve (context, 12, 1.0e-5f)); }), 0u);
        EXPECT_THAT (layer.h, Pointwise (FloatNear (5.0e-5f), h));
        EXPECT_THAT (layer.c, Pointwise (FloatNear (5.0e-5f), c));
    }
}

TEST_F (NewtonSolve, EachIterationTestsFirstAndUpdatesAfterwards)
{
    for (const auto solve : solvers)
    {
        // No iteration means no test, so even a generous tolerance fails. With one iteration the
        // untouched layer passes at tolerance 0, as its starting state is already exact.
        EXPECT_FALSE (solve (context, 0, 1.0f));
        EXPECT_TRUE (solve (context, 1, 0.0f));
    }

    loadRandomWeights();

    // One update would come close enough, but only a second iteration finds that out.
    for (const auto solve : solvers)
    {
        EXPECT_FALSE (solve (context, 1, 0.2f));
        EXPECT_TRUE (solve (context, 2, 0.2f));
    }
}

TEST_F (NewtonSolve, NanNeverCountsAsASolution)
{
    loadRandomWeights();
    x = NAN;

    for (const auto solve : solvers)
        EXPECT_FALSE (solve (context, 3, 1.0e-5f));
}
