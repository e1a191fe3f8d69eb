/*
 * Checks how a prepared model behaves around its kernels: conditioning inputs, the residual path,
 * the DC blocker, snapshots of the state, and freedom from allocation while processing. Most tests
 * run two models with equal weights, or one model twice, and demand bitwise equal output. Since a
 * model carries its state from one render to the next, the order of renders, snapshots and
 * switches is part of what each test checks.
 */
#include "Fixtures.h"

#include "support/AllocationCounter.h"

#include <cmath>

using namespace test;

namespace
{
const auto audio = noise (64, 1.0f, 2), first = noise (64, 1.0f, 3), second = noise (64, 1.0f, 4);
const Floats silence (64);

nn::ModelHolder modelOf (const nn::ModelDescriptor& shape)
{
    return preparedModel (shape, noise (weightCount (shape), 0.3f));
}
} // namespace

TEST (Model, MissingConditioningCountsAsZeroAndSurplusIsIgnored)
{
    const auto output = [] (int numInputs, const std::vector<const float*>& conditioning)
    {
        auto model = modelOf ({ numInputs, 8, 1 });

        // Fills the frames with values that must not linger.
        const auto state = model.getState();
        // The conditioning used here differs from that of the measured render. Once the recurrent
        // state is restored, leftover frame values are all that could still influence the result.
        render (model, audio, { second.data(), first.data() });
        model.setState (state);

        return render (model, audio, conditioning);
    };

    EXPECT_EQ (output (2, {}), output (2, { silence.data() }));
    EXPECT_EQ (output (2, { nullptr }), output (2, { silence.data() }));
    EXPECT_EQ (output (2, { first.data(), second.data() }), output (2, { first.data() }));
    EXPECT_EQ (output (3, { first.data() }), output (3, { first.data(), silence.data() }));
    // Proves that conditioning has an effect at all; without it the equalities above could hold
    // for a model that ignores every extra input.
    EXPECT_NE (output (2, { first.data() }), output (2, {}));
}

TEST (Model, TheResidualAddsTheUntouchedInputAfterTheDcBlocker)
{
    for (auto shape : { nn::ModelDescriptor { 1, 8, 2 }, { 2, 8, 1 }, { 3, 5, 1 } })
    {
        auto plain = modelOf (shape);
        shape.residual = true;
        auto residual = modelOf (shape);
        plain.setDcBlockerEnabled (true);
        residual.setDcBlockerEnabled (true);

        // The sum must come last: adding the input before the DC blocker would filter it too.
        // Rendering works in place, so the model also has to use each input sample before its
        // output replaces it. One float addition per sample allows an exact comparison.
        auto expected = render (plain, audio, { first.data() });

        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] += audio[i];

        EXPECT_EQ (render (residual, audio, { first.data() }), expected) << describe (shape);
    }
}

TEST (Model, TheDcBlockerIsA10HzHighPassThatFreezesWhileOff)
{
    Floats weights (weightCount ({ 1, 8, 1 }));
    // The last weight is the head's bias. With all others zero the network puts out a constant 3,
    // which reaches the DC blocker as a step.
    weights.back() = 3.0f;

    auto model = nn::createLstmModel ({ 1, 8, 1 }, weights).value();
    model.prepare (64, 96000.0);

    // The factor is e^(-2 * pi * 10 / 96000), the decay per sample of a 10 Hz high-pass at 96 kHz.
    const auto stepResponse = [] (int sample) { return 3.0 * std::pow (0.99934572, sample); };

    EXPECT_EQ (render (model, silence).front(), 3.0f);
    // Two blocks of 64 have passed, so the last sample has index 127 and has decayed to about
    // 2.76.
    EXPECT_NEAR (render (model, silence).back(), stepResponse (127), 2.0e-5);

    model.setDcBlockerEnabled (false);
    EXPECT_EQ (render (model, silence), Floats (64, 3.0f));

    model.setDcBlockerEnabled (true);
    // The 64 samples rendered while it was off do not count: the decay resumes at index 128, near
    // 2.759, and not at 192, near 2.646.
    EXPECT_NEAR (render (model, silence).front(), stepResponse (128), 2.0e-5);
}

TEST (Model, PreparingAgainClearsTheDcBlockerButKeepsTheRecurrentState)
{
    auto model = modelOf ({ 1, 8, 2 });
    model.setDcBlockerEnabled (true);
    render (model, audio);

    auto expected = model.getState();
    expected.dcPrevInput = expected.dcPrevOutput = 0.0f;
    // The same 10 Hz at 48 kHz, e^(-2 * pi * 10 / 48000). It shows that the coefficient follows
    // the new rate while h and c stay.
    expected.dcCoefficient = 0.99869186f;

    model.prepare (32, 48000.0);
    EXPECT_EQ (model.getState(), expected);
}

TEST (Model, ASnapshotLetsAnotherInstanceCarryOnBitForBit)
{
    for (const auto& shape : { nn::ModelDescriptor { 1, 16, 2 }, { 1, 5, 3 } })
    {
        auto original = modelOf (shape), other = modelOf (shape);
        original.setDcBlockerEnabled (true);
        other.setDcBlockerEnabled (true);
        // Gives the other instance a different filter coefficient. The outputs can agree only
        // because the snapshot brings the original's coefficient along.
        other.prepare (64, 44100.0);
        render (original, first);

        ASSERT_TRUE (other.setState (original.getState()));
        EXPECT_EQ (render (other, audio), render (original, audio)) << describe (shape);
    }
}

TEST (Model, ASnapshotOfAnotherShapeChangesNothing)
{
    auto model = modelOf ({ 1, 16, 2 });
    // Taken before the render below, so a snapshot that was wrongly accepted, even in part, would
    // show as a changed state.
    auto shortH = model.getState(), shortC = model.getState();
    shortH.h.pop_back();
    shortC.c.pop_back();

    render (model, audio);
    const auto before = model.getState();

    // The last one is the subtle case: 1 layer of 32 units has as many state values as 2 layers of
    // 16, so comparing lengths alone would accept it.
    for (const auto& snapshot : { nn::ModelSnapshot(), shortH, shortC, modelOf ({ 1, 32, 1 }).getState() })
    {
        EXPECT_FALSE (model.setState (snapshot));
        EXPECT_EQ (model.getState(), before);
    }
}

TEST (Model, WhatTheAudioThreadCallsDoesNotAllocate)
{
    for (const auto& shape : { nn::ModelDescriptor { 1, 24, 2 }, { 2, 10, 1, 96000.0, true }, { 3, 5, 3 } })
    {
        auto model = modelOf (shape);
        nn::ModelSnapshot state;
        Floats output (audio.size());

        const auto runBothWays = [&]
        {
            for (const auto flag : { false, true })
            {
                model.setPreciseMath (flag);
                model.setDcBlockerEnabled (flag);
                model.setState (state);
                model.process (audio.data(), output.data(), static_cast<int> (audio.size()));
            }
        };

        // Must come before the measured run. It shows that the counter notices allocations, and it
        // fills the state so that setState gets a snapshot of the right shape.
        ASSERT_GT (countAllocations ([&] { state = model.getState(); }), 0u);
        EXPECT_EQ (countAllocations (runBothWays), 0u) << describe (shape);
    }
}
