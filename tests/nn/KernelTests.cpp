/*
 * Checks the vectorised LSTM kernels of each build that the processor can run, in two ways. Whole
 * models are run beside a scalar ReferenceNetwork on the same noise and must match it to the bit,
 * in output and in recurrent state, after each block. The fast tanh has no entry point of its own
 * here, so it is read back through a cell update whose other terms are known, and is then compared
 * with std::tanh and probed at zero, infinity and NaN.
 */
#include "Fixtures.h"
#include "ReferenceNetwork.h"

#include "nn/kernels/LstmStep.h"
#include "nn/model/LstmLayer.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace test;
using nn::CpuLevel;

namespace
{
class Kernels : public InEveryBuild
{
protected:
    /** Feeds the model and the reference the same frames, in blocks of the given sizes. */
    static void
    expectSameBitsAsReference (const nn::ModelDescriptor& shape, bool precise, std::initializer_list<int> blockSizes)
    {
        const auto weights = noise (weightCount (shape), 0.6f);
        auto model = preparedModel (shape, weights, GetParam());
        model.setPreciseMath (precise);

        // A runtime-sized model runs the Sse2 code whatever level was asked for, so the reference
        // has to round like Sse2 for it.
        ReferenceNetwork reference (shape, weights, model.getModel().isFixedSize() ? GetParam() : CpuLevel::Sse2,
                                    precise);
        unsigned seed = 0;

        for (const auto blockSize : blockSizes)
        {
            // Every third block is loud enough to drive the gates into the clamps.
            const auto amplitude = seed / 16 % 3 == 2 ? 100.0f : 1.0f;
            std::vector<Floats> signals;
            std::vector<const float*> conditioning;
            // A step of 16 gives each input of each block its own seed, as no shape in the lists
            // has more than 16 inputs.
            seed += 16;

            // The pointers survive the growth of the outer vector, because moving a Floats hands
            // over its buffer instead of copying it.
            for (unsigned input = 0; input < static_cast<unsigned> (shape.inputs); ++input)
                conditioning.push_back (
                    signals.emplace_back (noise (static_cast<size_t> (blockSize), amplitude, seed + input)).data());

            // Input 0 travels as the audio signal, so only the inputs after it are conditioning.
            conditioning.erase (conditioning.begin());
            Floats expected;

            for (size_t i = 0; i < signals[0].size(); ++i)
            {
                Floats frame;

                for (const auto& signal : signals)
                    frame.push_back (signal[i]);

                expected.push_back (reference.step (frame));
            }

            ASSERT_EQ (render (model, signals[0], conditioning), expected);
            // Comparing the state as well finds a deviation in a lower layer that has not reached
            // the output yet.
            ASSERT_EQ (model.getState().h, reference.h);
            ASSERT_EQ (model.getState().c, reference.c);
        }
    }

    /** The build's tanh in units 0 and 23 of a layer, which under AVX-512 take different paths. */
    static std::array<float, 2> fastTanh (float x)
    {
        static nn::LstmLayer layer (24, 1);

        // With the other gates at 0, an empty cell takes in exactly half the candidate.
        layer.c[0] = layer.c[23] = 0.0f;
        // Gates lie in four groups of 24, and the candidate's group starts at 2 * 24 = 48, so 48
        // and 71 belong to units 0 and 23. The cells are cleared on each call because the static
        // layer keeps what the last call left.
        layer.gates[48] = layer.gates[71] = x;

        switch (GetParam())
        {
            case CpuLevel::Avx512: nn::lstmCellUpdateFast<24, nn::Avx512> (layer.view); break;
            case CpuLevel::Avx2: nn::lstmCellUpdateFast<24, nn::Avx2> (layer.view); break;
            case CpuLevel::Avx: nn::lstmCellUpdateFast<24, nn::Avx> (layer.view); break;
            default: nn::lstmCellUpdateFast<24, nn::Sse2> (layer.view); break;
        }

        // Doubling is exact in binary floating point, so it undoes the factor of one half without
        // adding an error.
        return { 2.0f * layer.c[0], 2.0f * layer.c[23] };
    }
};

RUN_IN_EVERY_BUILD (Kernels);
} // namespace

TEST_P (Kernels, EveryShapeGivesTheBitsOfAScalarNetworkHoweverTheSignalIsSplit)
{
    for (const auto& shapes : { fixedShapes(), runtimeShapes() })
    {
        for (const auto& shape : shapes)
        {
            for (const auto precise : { false, true })
            {
                SCOPED_TRACE (describe (shape) + (precise ? ", precise" : ", fast"));
                // The state carries over from block to block. The empty second block must leave it
                // as it was, and the third and sixth, of 2 and 6 frames, are the loud ones.
                expectSameBitsAsReference (shape, precise, { 1, 0, 2, 3, 17, 6, 1, 10 });
            }
        }
    }
}

TEST_P (Kernels, FastTanhIsOddAndKeepsToItsErrorBound)
{
    // The Avx build uses a rational form held at ±4.97. It gives 0.9999994 there, where tanh is
    // about 0.9999036, and that gap of 9.6e-5 sets the looser bound.
    const auto bound = GetParam() == CpuLevel::Avx ? 1.0e-4 : 2.0e-7;

    // Growing by a constant factor samples tiny arguments as densely as large ones, in some 34,000
    // steps.
    for (float x = 1.0e-6f; x < 30.0f; x *= 1.0005f)
    {
        const auto positive = fastTanh (x), negative = fastTanh (-x);

        for (size_t unit = 0; unit < positive.size(); ++unit)
        {
            ASSERT_NEAR (positive[unit], std::tanh (double { x }), bound) << x;
            ASSERT_LE (positive[unit], 1.0f) << x;
            ASSERT_EQ (negative[unit], -positive[unit]) << x;
        }
    }
}

TEST_P (Kernels, FastTanhClampsInfinityAndTreatsNanAsDocumented)
{
    using testing::ElementsAre, testing::NanSensitiveFloatEq;

    const auto limit = GetParam() == CpuLevel::Avx ? 0.9999994f : 1.0f;
    // Under Sse2 a NaN passes through, whereas the clamps of the wider builds turn it into the
    // lower limit. With 24 units, AVX-512 takes the first 16 in one register and the last 8 by
    // another path, which keeps the NaN.
    const auto ofNanInFirstUnit = GetParam() == CpuLevel::Sse2 ? NAN : -limit;
    const auto ofNanInLastUnit = GetParam() == CpuLevel::Avx512 ? NAN : ofNanInFirstUnit;

    EXPECT_THAT (fastTanh (0.0f), ElementsAre (0.0f, 0.0f));
    EXPECT_THAT (fastTanh (INFINITY), ElementsAre (limit, limit));
    // NaN equals nothing, itself included, so a plain float matcher would fail on the lanes where
    // NaN is expected.
    EXPECT_THAT (fastTanh (NAN),
                 ElementsAre (NanSensitiveFloatEq (ofNanInFirstUnit), NanSensitiveFloatEq (ofNanInLastUnit)));
}
