/*
 * Checks which model createLstmModel builds for a shape and a processor level, and which requests
 * it refuses. The common shapes must get a fixed-size model in the build of the requested level,
 * the others a runtime-sized one that runs the Sse2 build. The detected level is compared with an
 * independent answer from the environment or the compiler. The models are only created and queried
 * here, not run.
 */
#include "Fixtures.h"

#include <cstdlib>

using namespace test;
using nn::CpuLevel;

namespace
{
/** The emulated runs say which level to expect. Otherwise the compiler's own detection does. */
CpuLevel expectedCpuLevel()
{
    // The variable holds the level as a number, the enumerator's value. Text that does not start
    // with one makes std::stoi throw.
    if (const auto* const level = std::getenv ("ORV_EXPECTED_CPU_LEVEL"))
        return static_cast<CpuLevel> (std::stoi (level));

    // Goes from the highest level down and returns the first whose features are all present. AVX2
    // without FMA counts as Avx, as the reference network's Avx2 rounding relies on fused
    // operations.
    if (__builtin_cpu_supports ("avx512f") && __builtin_cpu_supports ("avx512dq")
        && __builtin_cpu_supports ("avx512vl"))
        return CpuLevel::Avx512;

    if (__builtin_cpu_supports ("avx2") && __builtin_cpu_supports ("fma"))
        return CpuLevel::Avx2;

    if (__builtin_cpu_supports ("avx"))
        return CpuLevel::Avx;

    return __builtin_cpu_supports ("sse4.2") ? CpuLevel::Sse42 : CpuLevel::Sse2;
}

void expectModel (nn::ModelDescriptor shape, CpuLevel level, bool isFixedSize, CpuLevel build)
{
    SCOPED_TRACE (describe (shape));
    // Lets both values of the flag occur in both kinds of model: among the fixed sizes 10 has no
    // residual, among the runtime shapes 1, 15 and 7 have none.
    shape.residual = shape.hidden % 4 == 0;

    auto holder = nn::createLstmModel (shape, Floats (weightCount (shape)), level).value();
    const auto& model = holder.getModel();

    EXPECT_EQ (model.isFixedSize(), isFixedSize);
    EXPECT_EQ (model.getCpuLevel(), build);
    EXPECT_EQ (std::tuple (model.getNumInputs(), model.getHiddenSize(), model.getNumLayers(), model.isResidual()),
               std::tuple (shape.inputs, shape.hidden, shape.layers, shape.residual));
}
} // namespace

TEST (ModelFactory, PicksTheBuildForThisProcessor)
{
    const auto level = expectedCpuLevel();
    // 345 is 4 * 8 * (1 + 8 + 1) = 320 for the gates, 16 initial states and 9 for the head.
    auto holder = nn::createLstmModel ({ 1, 8, 1 }, Floats (345)).value();

    EXPECT_EQ (nn::cpuLevel(), level);
    // The kernels have no build of their own for Sse42, so such a processor runs the Sse2 one.
    EXPECT_EQ (holder.getModel().getCpuLevel(), level == CpuLevel::Sse42 ? CpuLevel::Sse2 : level);
}

TEST (ModelFactory, GivesTheCommonShapesAFixedSizeModelAndAllOthersTheRuntimeSizedOne)
{
    for (const auto level : { CpuLevel::Sse2, CpuLevel::Sse42, CpuLevel::Avx, CpuLevel::Avx2, CpuLevel::Avx512 })
    {
        for (const auto& shape : fixedShapes())
            expectModel (shape, level, true, level == CpuLevel::Sse42 ? CpuLevel::Sse2 : level);

        for (const auto& shape : runtimeShapes())
            expectModel (shape, level, false, CpuLevel::Sse2);
    }
}

TEST (ModelFactory, RefusesAnInvalidShapeOrAWrongNumberOfWeights)
{
    for (const auto& shape : { nn::ModelDescriptor(), { 0, 8, 1 }, { 17, 8, 1 }, { 1, 0, 1 }, { 1, 8, 0 } })
        EXPECT_FALSE (nn::createLstmModel (shape, Floats (weightCount (shape)))) << describe (shape);

    // Layer one takes 352 + 16, layer two 544 + 16 and the head 9, together 937. Written as a
    // number, it also checks the library's own count, on which weightCount relies.
    EXPECT_TRUE (nn::createLstmModel ({ 2, 8, 2 }, Floats (937)));
    EXPECT_FALSE (nn::createLstmModel ({ 2, 8, 2 }, Floats (936)));
    EXPECT_FALSE (nn::createLstmModel ({ 2, 8, 2 }, Floats (938)));
}
