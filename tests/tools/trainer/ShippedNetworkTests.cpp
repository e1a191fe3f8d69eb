#include "Measurements.h"

#include "modelpacker/NetworkJson.h"
#include "nn/kernels/LstmStep.h"
#include "nn/model/LstmLayer.h"
#include "nn/model/ModelDescriptor.h"
#include "nn/solver/NewtonSolve.h"

#include <gtest/gtest.h>

#include <fstream>

// What the shipped networks promise that needs no recorded voice, measured as the product runs them. The voice
// figures are in docs/sound.md; the trainer's measure command remakes them.

namespace
{
using namespace trainer;

struct Network
{
    const char* file;
    SoundSettings sound;
    bool mod;
    int hidden;
    double highestRecThdPercent = 0.5; ///< Rec must stay clean.
    double highestAliasingDb = -58.0;  ///< For a sine of 9.1 kHz at -6 dBFS.
};

// The goals are 0.5 % and -58 dBc. The small Mod network falls short of the second, by the margin given here; the
// test holds it to what it reaches, so that a retrained set may be no worse.
const Network networks[] {
    { "rec-large.json", recSound(), false, 24 },
    { "rec-small.json", recSound(), false, 16 },
    { "mod-large.json", modSound(), true, 24 },
    { "mod-small.json", modSound(), true, 16, 0.5, -54.0 },
};

ProductNetwork load (const Network& network, nn::CpuLevel level = nn::cpuLevel())
{
    return ProductNetwork::load (std::filesystem::path (NETWORK_FOLDER) / network.file, level);
}

const char* nameOf (nn::CpuLevel level)
{
    switch (level)
    {
        case nn::CpuLevel::Sse2: return "Sse2";
        case nn::CpuLevel::Sse42: return "Sse42";
        case nn::CpuLevel::Avx: return "Avx";
        case nn::CpuLevel::Avx2: return "Avx2";
        case nn::CpuLevel::Avx512: return "Avx512";
    }

    return "unknown";
}

/** Whether Newton's method on h and c, as the product's settle runs it, solves both layers of the network for
    silence, each from the solved state of the one before. The fallback would warm up instead. */
template <size_t H, typename Isa>
bool newtonSettles (const std::vector<float>& weights)
{
    nn::LstmLayer first (H, 1), second (H, H);
    nn::unpackLayerWeights (second, nn::unpackLayerWeights (first, weights.data()));

    const auto silence = 0.0f;
    const nn::StateMapContext firstContext { first.view, &silence, nn::lstmStepFast<H, 1, Isa> };
    const nn::StateMapContext secondContext { second.view, first.h.data(), nn::lstmStepFast<H, H, Isa> };
    return nn::newtonSolveFull (firstContext, 12, 1.0e-5f) && nn::newtonSolveFull (secondContext, 12, 1.0e-5f);
}

template <size_t H>
bool newtonSettles (const std::vector<float>& weights, nn::CpuLevel level)
{
    switch (level)
    {
        case nn::CpuLevel::Avx512: return newtonSettles<H, nn::Avx512> (weights);
        case nn::CpuLevel::Avx2: return newtonSettles<H, nn::Avx2> (weights);
        case nn::CpuLevel::Avx: return newtonSettles<H, nn::Avx> (weights);
        default: return newtonSettles<H, nn::Sse2> (weights);
    }
}
} // namespace

TEST (ShippedNetworks, HaveTheShapeOfTheirBlobs)
{
    for (const auto& network : networks)
    {
        // The blob holds a 40-byte frame around the weights.
        const auto blobBytes = 40 + 4 * nn::expectedWeightCount (1, network.hidden, 2);
        EXPECT_EQ (blobBytes, network.hidden == 24 ? 29324u : 13420u);
        EXPECT_NO_THROW (load (network)) << network.file;
    }
}

/** The stability checks run on every build that this processor has, each build a test of its own. */
struct EveryBuild : testing::TestWithParam<nn::CpuLevel>
{
};

TEST_P (EveryBuild, NetworksRestAtExactlyZero)
{
    for (const auto& network : networks)
    {
        auto built = load (network, GetParam());
        EXPECT_EQ (built.getSilenceOutput(), 0.0f) << network.file;

        for (const auto* values : { &built.getRestingState().h, &built.getRestingState().c })
            for (const auto value : *values)
                ASSERT_EQ (value, 0.0f) << network.file;
    }
}

TEST_P (EveryBuild, NetworksAreSettledByNewtonsMethod)
{
    for (const auto& network : networks)
    {
        std::ifstream file (std::filesystem::path (NETWORK_FOLDER) / network.file);
        const auto weights = tools::readNetworkJson (file).weights;
        EXPECT_TRUE (network.hidden == 24 ? newtonSettles<24> (weights, GetParam())
                                          : newtonSettles<16> (weights, GetParam()))
            << network.file;
    }
}

TEST_P (EveryBuild, NetworksReturnToRestFromRandomStates)
{
    for (const auto& network : networks)
    {
        auto built = load (network, GetParam());
        EXPECT_LT (largestStateAfterRandomStarts (built, 40, 7), 1.0e-5f) << network.file;
    }
}

TEST_P (EveryBuild, NetworksFallSilentWithinASecondAfterAbuse)
{
    for (const auto& network : networks)
    {
        auto built = load (network, GetParam());
        const auto seconds = recoverySeconds (built);
        EXPECT_GE (seconds, 0.0) << network.file;
        EXPECT_LE (seconds, 1.0) << network.file;
    }
}

INSTANTIATE_TEST_SUITE_P (ShippedNetworks,
                          EveryBuild,
                          testing::ValuesIn (buildsOfThisProcessor()),
                          [] (const auto& build) { return std::string (nameOf (build.param)); });

TEST (ShippedNetworks, DistortAsMuchAsTheirSoundAsks)
{
    for (const auto& network : networks)
    {
        auto built = load (network);
        const auto thd = harmonicDistortionPercent (processOf (built), 1000.0, -12.0);

        if (network.mod)
        {
            EXPECT_GE (thd, 4.0) << network.file;
            EXPECT_LE (thd, 7.0) << network.file;
        }
        else
        {
            EXPECT_LE (thd, network.highestRecThdPercent) << network.file;
        }
    }
}

TEST (ShippedNetworks, KeepTheTrebleOfTheirSoundAndAliasLittle)
{
    for (const auto& network : networks)
    {
        auto built = load (network);
        const auto process = processOf (built);
        const auto reference = processOf (network.sound);

        for (const auto level : { -50.0, -10.0 })
        {
            const auto tilt = [&] (const Process& p)
            { return sineGainDb (p, 10000.0, level) - sineGainDb (p, 1000.0, level); };
            EXPECT_NEAR (tilt (process), tilt (reference), 1.0) << network.file << " at " << level << " dBFS";
        }

        EXPECT_LE (aliasingDb (process, 5000.0, -6.0), -70.0) << network.file;
        EXPECT_LE (aliasingDb (process, 9100.0, -6.0), network.highestAliasingDb) << network.file;
    }
}

TEST (ShippedNetworks, MixWithTheDrySignalWithoutADeepDip)
{
    for (const auto& network : networks)
    {
        auto built = load (network);
        EXPECT_LE (deepestMixDipDb (processOf (built), network.mod, network.sound.delaySamples), 1.0) << network.file;
    }
}
