/*
 * Shared ground for the network tests: parameterised suites per kernel build, lists of model
 * shapes, repeatable noise, and helpers that create and run a model. A test takes a shape from one
 * of the lists, sizes its weights with weightCount, fills them with noise, and passes both to
 * preparedModel, whose holder then goes to render. A holder keeps its recurrent state between
 * renders, so successive calls continue one signal.
 */
#pragma once

#include "nn/model/ModelFactory.h"

#include <gtest/gtest.h>

#include <random>

namespace test
{
using Floats = std::vector<float>;

/** Runs a test once for each build of the kernels, and skips the builds that this processor cannot run. */
class InEveryBuild : public testing::TestWithParam<nn::CpuLevel>
{
public:
    static auto builds()
    {
        return testing::Values (nn::CpuLevel::Sse2, nn::CpuLevel::Avx, nn::CpuLevel::Avx2, nn::CpuLevel::Avx512);
    }

    static std::string nameOf (const testing::TestParamInfo<nn::CpuLevel>& info)
    {
        // The index is the position in builds(), so these names must stay in the same order as the
        // levels there.
        return std::array { "Sse2", "Avx", "Avx2", "Avx512" }[info.index];
    }

protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so no instruction that the processor
        // lacks is reached.
        if (GetParam() > nn::cpuLevel())
            GTEST_SKIP() << "This processor cannot run the build";
    }
};

#define RUN_IN_EVERY_BUILD(Suite) INSTANTIATE_TEST_SUITE_P (, Suite, Suite::builds(), Suite::nameOf)

inline std::vector<nn::ModelDescriptor> fixedShapes()
{
    std::vector<nn::ModelDescriptor> shapes;

    // 9 hidden sizes, 2 input counts and 2 layer counts make 36 shapes, which the factory tests
    // expect to get fixed-size models.
    for (const auto hidden : { 8, 10, 12, 16, 20, 24, 32, 40, 48 })
        for (const auto inputs : { 1, 2 })
            for (const auto layers : { 1, 2 })
                shapes.push_back ({ inputs, hidden, layers });

    return shapes;
}

inline std::vector<nn::ModelDescriptor> runtimeShapes()
{
    // Each entry leaves the fixed set in at least one dimension: { 3, 8, 1 } by its inputs, { 1,
    // 8, 3 } by its layers, { 1, 64, 1 } by its hidden size.
    return { { 1, 1, 1 }, { 3, 8, 1 }, { 1, 8, 3 }, { 2, 15, 2 }, { 1, 64, 1 }, { 16, 7, 5 } };
}

inline std::string describe (const nn::ModelDescriptor& shape)
{
    return "shape " + testing::PrintToString (std::tuple (shape.inputs, shape.hidden, shape.layers));
}

inline std::size_t weightCount (const nn::ModelDescriptor& shape)
{
    return nn::expectedWeightCount (shape.inputs, shape.hidden, shape.layers);
}

/** The same numbers within ±amplitude on every system. */
inline Floats noise (std::size_t count, float amplitude, unsigned seed = 1)
{
    std::mt19937 generator (seed);
    Floats values (count);

    // The standard fixes the output of mt19937 but not that of its distributions, hence the
    // scaling by hand. The upper 24 bits fit a float exactly: 0 gives -amplitude, 0x800000 gives
    // 0, and the largest value stays just below +amplitude.
    for (auto& value : values)
        value = amplitude * (static_cast<float> (generator() >> 8) / 0x1p23f - 1.0f);

    return values;
}

/** A model that is prepared for 96 kHz, with its DC blocker off. */
inline nn::ModelHolder
preparedModel (const nn::ModelDescriptor& shape, const Floats& weights, nn::CpuLevel build = nn::cpuLevel())
{
    auto holder = nn::createLstmModel (shape, weights, build).value();
    holder.setDcBlockerEnabled (false);
    holder.prepare (256, 96000.0);
    return holder;
}

/** Processes in place. */
inline Floats render (nn::ModelHolder& holder, Floats signal, const std::vector<const float*>& conditioning = {})
{
    // The by-value signal is both input and output. Each conditioning pointer must reach at least
    // as many samples as the signal has.
    holder.getModel().process (signal.data(), conditioning.data(), static_cast<int> (conditioning.size()),
                               signal.data(), static_cast<int> (signal.size()));
    return signal;
}
} // namespace test
