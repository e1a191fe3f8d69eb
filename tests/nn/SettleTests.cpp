/*
 * Checks how an LSTM model is brought to rest on a constant input before it renders audio.
 * Settling looks for the resting state with a full Newton solve or a reduced one, and a network
 * with a layer that neither can solve is run on the input for a while instead. The tests compare
 * the resulting state with values worked out by hand, with a render under the same input, and with
 * a second model brought there another way. The conditioning values and the explicit warm-up are
 * covered as well.
 */
#include "Fixtures.h"

#include "nn/kernels/LstmStep.h"
#include "nn/model/LstmLayer.h"
#include "nn/solver/NewtonSolve.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace test;
using testing::Each, testing::FloatNear, testing::Pointwise;

namespace
{
using Settle = InEveryBuild;
RUN_IN_EVERY_BUILD (Settle);

/** One input and layers of 8 identical units that do not see each other, under a head that adds them up. */
struct SimpleNetwork
{
    struct Layer
    {
        float candidateBias = 1.0f, forgetBias = 0.0f, candidateFeedback = 0.0f;
    };

    // A layer is stored as 32 rows of weights, eight for each of four gates, then 32 biases and 16
    // initial state values. Forget biases start at 8, candidate rows and biases at 16. What stays
    // zero leaves a gate at sigmoid (0) = 0.5 and the input without effect.
    SimpleNetwork (std::initializer_list<Layer> layers) : shape { 1, 8, static_cast<int> (layers.size()) }
    {
        for (const auto& layer : layers)
        {
            // The first layer sees one input and its own 8 units, a later one the 8 units below
            // and its own 8.
            const size_t rowLength = weights.empty() ? 9 : 16;
            Floats rows (32 * rowLength), biasesAndState (48);

            for (size_t unit = 0; unit < 8; ++unit)
            {
                rows[(16 + unit) * rowLength + rowLength - 8 + unit] = layer.candidateFeedback;
                biasesAndState[8 + unit] = layer.forgetBias;
                biasesAndState[16 + unit] = layer.candidateBias;
            }

            weights.insert (weights.end(), rows.begin(), rows.end());
            weights.insert (weights.end(), biasesAndState.begin(), biasesAndState.end());
        }

        // Only the new elements become 1: eight head weights and the head's bias, so the output is
        // 1 plus the sum of h.
        weights.resize (weights.size() + 9, 1.0f);
    }

    nn::ModelSnapshot settled (nn::CpuLevel build) const
    {
        auto model = preparedModel (shape, weights, build);
        model.settle (0.0f);
        return model.getState();
    }

    /** Which of the two solvers can do the first layer. */
    std::pair<bool, bool> solvableByFullAndReduced() const
    {
        nn::LstmLayer layer (8, 1);
        nn::unpackLayerWeights (layer, weights.data());

        const auto x = 0.0f;
        // The context keeps the address of x, so x must live through both solves. The step is
        // fixed to Sse2, whatever build the test runs.
        const nn::StateMapContext context { layer.view, &x, nn::lstmStepFast<8, 1, nn::Sse2> };
        return { nn::newtonSolveFull (context, 12, 1.0e-5f), nn::newtonSolveReduced (context, 48, 1.0e-5f) };
    }

    nn::ModelDescriptor shape;
    Floats weights;
};
} // namespace

TEST_P (Settle, KnownNetworksRestAndRespondAsCalculated)
{
    for (const auto& [hidden, atRest, output24] :
         { std::tuple { 16, -0.2220194, -0.2188677 }, { 24, 0.0779922, 0.0777614 } })
    {
        Floats weights (weightCount ({ 1, hidden, 2 })), sine (25);

        // Since 37 and 101 share no factor, the weights pass through 101 values from -50 / 256 to
        // 50 / 256 before they repeat. Floats hold these exactly.
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] = (static_cast<float> (37 * i % 101) - 50.0f) / 256.0f;

        // With 96 samples to a period, sample 24 is the peak, where the output is compared.
        for (size_t t = 0; t < sine.size(); ++t)
            sine[t] = static_cast<float> (std::sin (2.0 * std::numbers::pi * static_cast<double> (t) / 96.0));

        for (const auto precise : { false, true })
        {
            auto model = preparedModel ({ 1, hidden, 2 }, weights, GetParam());
            model.setPreciseMath (precise);
            model.settle (0.0f);

            EXPECT_NEAR (model.getState().dcPrevInput, atRest, 1.0e-6);
            EXPECT_NEAR (render (model, sine)[24], output24, 1.0e-6);
        }
    }
}

TEST_P (Settle, EveryShapeThenHoldsStillUnderTheSameFrame)
{
    // The render repeats the 0.5 that settle gets for each conditioning input, as any other frame
    // would move the state.
    const Floats values (15, 0.5f), constant (32, 0.5f);

    for (const auto& shapes : { fixedShapes(), runtimeShapes() })
    {
        for (const auto& shape : shapes)
        {
            SCOPED_TRACE (describe (shape));
            auto model = preparedModel (shape, noise (weightCount (shape), 0.2f), GetParam());
            model.getModel().settle (values.data(), 15, -0.25f);
            const auto settled = model.getState();

            // Only a solved network knows its output at rest; the warm-up would have left 0.
            model.setDcBlockerEnabled (true);
            EXPECT_THAT (render (model, Floats (32, -0.25f), std::vector (15, constant.data())),
                         Each (FloatNear (0.0f, 1.0e-4f)));
            EXPECT_THAT (model.getState().c, Pointwise (FloatNear (1.0e-4f), settled.c));
        }
    }
}

TEST_P (Settle, TheFullSolveFindsAnEasyState)
{
    const SimpleNetwork network { {} };
    ASSERT_TRUE (network.solvableByFullAndReduced().first);

    // At rest c = 0.5 * c + 0.5 * tanh (1), so c = tanh (1) = 0.761594. The output is then 1 + 8 *
    // 0.5 * tanh (c), about 3.568.
    const auto state = network.settled (GetParam());
    EXPECT_THAT (state.c, Each (FloatNear (0.761594f, 1.0e-5f)));
    EXPECT_NEAR (state.dcPrevInput, 1.0 + 8 * 0.5 * std::tanh (0.761594), 1.0e-4);
}

TEST_P (Settle, TheReducedSolveTakesOverWhereFullStepsOvershoot)
{
    // The strong negative feedback makes the root unstable: a small error in the cell comes back
    // about 11 times as large with its sign turned, so merely running the network cannot find it.
    const SimpleNetwork network { { .candidateBias = 5.0f, .candidateFeedback = -50.0f } };
    ASSERT_EQ (network.solvableByFullAndReduced(), std::pair (false, true));

    // The root of h = tanh (tanh (5 - 50 h)) / 2. Left running, this network oscillates around it.
    EXPECT_THAT (network.settled (GetParam()).h, Each (FloatNear (0.0960591f, 1.0e-5f)));
}

TEST_P (Settle, ALayerThatNeverForgetsSendsTheWholeNetworkThroughAWarmUp)
{
    // sigmoid (20) rounds to 1 in float, so the cell only adds and has no resting value for a
    // solver to find.
    const SimpleNetwork::Layer neverForgets { .forgetBias = 20.0f };
    ASSERT_EQ (SimpleNetwork { neverForgets }.solvableByFullAndReduced(), std::pair (false, false));

    for (const auto& network : { SimpleNetwork { neverForgets }, SimpleNetwork { {}, neverForgets } })
    {
        // The cell counts the samples: it takes in tanh (1) / 2 with each of the 48000.
        const auto state = network.settled (GetParam());
        EXPECT_NEAR (state.c.back(), 48000 * 0.380797, 200.0);
        EXPECT_EQ (state.dcPrevInput, 0.0f);
    }
}

TEST (Priming, DoesNothingBeforePrepare)
{
    auto model = nn::createLstmModel ({ 1, 8, 2 }, noise (weightCount ({ 1, 8, 2 }), 0.3f)).value();
    const auto initial = model.getState();

    model.settle (0.0f);
    model.getModel().warmUp (nullptr, 0, 10);
    EXPECT_EQ (model.getState(), initial);
}

TEST (Priming, TheHolderSettlesOnSilenceWithItsValueOnEveryConditioningInput)
{
    const nn::ModelDescriptor shape { 3, 8, 1 };
    const auto weights = noise (weightCount (shape), 0.3f);
    auto viaHolder = preparedModel (shape, weights), direct = preparedModel (shape, weights);

    viaHolder.settle (0.5f);
    direct.getModel().settle (Floats (2, 0.5f).data(), 2, 0.0f);
    EXPECT_EQ (viaHolder.getState(), direct.getState());
}

TEST (Priming, MissingConditioningValuesCountAsZeroAndSurplusOnesAreIgnored)
{
    const Floats given { 0.5f, -0.25f, 0.75f, 0.125f };

    for (const auto& shape : { nn::ModelDescriptor { 1, 8, 1 }, { 2, 8, 2 }, { 3, 5, 1 } })
    {
        const auto weights = noise (weightCount (shape), 0.3f);
        const auto numConditioning = static_cast<size_t> (shape.inputs - 1);

        const auto settledOn = [&] (const float* values, int count)
        {
            auto model = preparedModel (shape, weights);
            model.getModel().settle (values, count, 0.25f);
            return model.getState();
        };

        const auto withZerosAfter = [&] (size_t count)
        {
            Floats values (numConditioning, 0.0f);
            std::copy_n (given.begin(), std::min (count, numConditioning), values.begin());
            return settledOn (values.data(), static_cast<int> (numConditioning));
        };

        SCOPED_TRACE (describe (shape));

        // The counts run from -1, which must act like 0, to more values than any of these shapes
        // takes.
        for (int count = -1; count <= static_cast<int> (given.size()); ++count)
            EXPECT_EQ (settledOn (given.data(), count), withZerosAfter (static_cast<size_t> (std::max (count, 0))))
                << count << " values";

        EXPECT_EQ (settledOn (nullptr, 2), withZerosAfter (0));

        if (numConditioning > 0)
        {
            // Shows that the values do change the state; otherwise the equalities above would
            // prove nothing.
            EXPECT_NE (withZerosAfter (numConditioning), withZerosAfter (0));
        }
    }
}

TEST (Priming, AWarmUpIsSoManySamplesOfSilenceFromAClearedState)
{
    const nn::ModelDescriptor shape { 2, 8, 2 };
    const auto weights = noise (weightCount (shape), 0.3f);
    const Floats conditioning (256, 0.5f);

    // Asking for -1 selects the default length, which comes to 200 samples after the prepare with
    // 401 below.
    for (const auto& [asked, expected] : { std::pair { 0, 0u }, { 5, 5u }, { 150, 150u }, { -1, 200u } })
    {
        auto warmed = preparedModel (shape, weights), processed = preparedModel (shape, weights);

        // The DC blocker's slow decay tells every length from the next.
        warmed.setDcBlockerEnabled (true);
        processed.setDcBlockerEnabled (true);
        warmed.prepare (64, 401.0);
        // Zeros for h and c of two layers of 8 units. The DC coefficient is copied because only
        // the other model was prepared again, with 401.
        processed.setState ({ Floats (16), Floats (16), 8, 2, 0.0f, 0.0f, warmed.getState().dcCoefficient });

        // Leaves a state behind that the warm-up has to clear.
        render (warmed, noise (64, 1.0f));
        warmed.getModel().warmUp (conditioning.data(), 1, asked);
        render (processed, Floats (expected), { conditioning.data() });
        EXPECT_EQ (warmed.getState(), processed.getState()) << asked;
    }
}
