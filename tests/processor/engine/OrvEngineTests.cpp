/*
 * Runs prepared engines over test signals and compares the output with a second engine that is set
 * up differently, or with the dry path worked out on its own. The helpers build an engine, make
 * repeatable noise and feed it through in blocks; the comparisons are mostly exact, so both sides
 * must do the same arithmetic in the same order. Further tests follow the mode fade, the exchange
 * of network sets and the allocations on the audio path, where the engine works together with the
 * fader. The gain ramp is tested by itself at the end.
 */
#include "processor/engine/OrvEngageFader.h"
#include "processor/engine/OrvEngine.h"

#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <random>

namespace
{
constexpr double rate = 96000.0;
using Channels = std::vector<std::vector<float>>;

struct EngineOptions
{
    int channels = 1;
    int maxBlock = 256;
    // At 1 the output is the wet signal alone, at 0 the dry one alone; 0.5 leaves the dry signal
    // at half its level.
    float mix = 1.0f;
    bool gate = false;
    // A test can pass its own lookup here to make the engine build from a damaged table entry.
    OrvEngine::DescriptorLookup lookup = networkDescriptor;
};

/** A prepared engine that has settled on its options, without ramps; no curves, so drive and makeup are unity. */
std::unique_ptr<OrvEngine> makeEngine (const EngineOptions& options)
{
    auto engine = std::make_unique<OrvEngine> (options.lookup);
    engine->prepare (rate, options.maxBlock, options.channels);
    engine->setMixTarget (options.mix);
    engine->setCpuGateEnabled (options.gate);
    // The reset has to come last: it takes the targets set above as the current values, where a
    // ramp would otherwise run into the first blocks.
    engine->resetState();
    return engine;
}

Channels noise (int channels, size_t length, float level, unsigned seed = 1)
{
    // The seed is fixed, so two calls with the same arguments give the same signal and outputs of
    // separate engines can be compared.
    std::mt19937 random (seed);
    std::uniform_real_distribution<float> uniform (-level, level);
    Channels signal (static_cast<size_t> (channels), std::vector<float> (length));

    for (auto& channel : signal)
        std::generate (channel.begin(), channel.end(), [&] { return uniform (random); });

    return signal;
}

/** Runs the signal through in blocks of the given size, in place. */
Channels run (OrvEngine& engine, Channels signal, int blockSize)
{
    const auto length = static_cast<int> (signal.front().size());
    std::vector<float*> pointers;

    for (auto& channel : signal)
        pointers.push_back (channel.data());

    // The last block takes what is left: 3000 samples in blocks of 256 are 11 full blocks and one
    // of 184. The channel pointers stay at the start of the signal, and the block carries its own
    // offset.
    for (int start = 0; start < length; start += blockSize)
        engine.process (
            { pointers.data(), static_cast<int> (pointers.size()), start, std::min (blockSize, length - start) });

    return signal;
}

/** The dry path on its own: the input late by some samples, scaled, then the 5 Hz blocker. */
std::vector<float> delayedAndBlocked (const std::vector<float>& input, int delay, float scale)
{
    std::vector<float> expected (input.size(), 0.0f);

    // Starting at the delay keeps the unsigned subtraction from wrapping, and leaves the first
    // samples at the silence that an empty delay line gives.
    for (size_t i = static_cast<size_t> (delay); i < input.size(); ++i)
        expected[i] = scale * input[i - static_cast<size_t> (delay)];

    DcBlocker blocker;
    blocker.prepare (rate, 1);
    // makeEngine leaves the engine's blocker at its default corner, so the exact comparisons also
    // pin that default to 5 Hz.
    blocker.setCutoffHz (5.0f);
    blocker.process (0, expected);
    return expected;
}

const NetworkDescriptor& damagedModNetwork (int network, int index) noexcept
{
    static const std::array<std::uint8_t, 64> junk {};
    // Both objects are static because the descriptor is handed out by reference and points into
    // the array. The latency of 1 is that of the real mod network, so only the blob differs.
    static const NetworkDescriptor damaged { .blob = junk.data(), .blobSize = 64, .latencySamples = 1 };
    return network == NetworkConfig::mod ? damaged : networkDescriptor (network, index);
}
} // namespace

TEST (OrvEngine, WithoutWetSignalGivesTheInputOneSampleLateAndBlocked)
{
    for (const auto extraDelay : { false, true })
    {
        auto engine = makeEngine ({ .channels = 2, .mix = 0.0f, .gate = true });
        // The extra delay adds one sample to the usual one, so the expected lateness is 2 with it
        // and 1 without.
        engine->setExtraDelay (extraDelay);

        const auto input = noise (2, 3000, 0.5f);
        const auto output = run (*engine, input, 256);

        for (size_t channel = 0; channel < 2; ++channel)
            EXPECT_EQ (output[channel], delayedAndBlocked (input[channel], extraDelay ? 2 : 1, 1.0f))
                << "channel " << channel << (extraDelay ? ", extra delay" : "");
    }
}

TEST (OrvEngine, NetworkDelaysBringBothNetworksToOneSampleLate)
{
    // The per-block hook passes the tuning value less 1: below 0 takes the table's own latency (clean 0, mod 1), and
    // k >= 0 declares a network latency of k. Delayed outputs must be the undelayed ones one sample later.
    for (const auto& [network, delayedSetting, undelayedSetting] : { std::tuple { 0, -1, 1 }, { 1, 0, -1 } })
    {
        const auto makeFor = [network] (int setting)
        {
            auto engine = makeEngine ({});
            engine->setMode (network);
            // The engine makes up what a network lacks to one sample. For network 0, -1 takes the
            // table's 0 and adds a sample, while 1 declares it already late and adds none. For
            // network 1, 0 declares no latency and adds a sample, while -1 takes the table's 1 and
            // adds none.
            engine->setNetworkDelay (network, setting);
            engine->resetState();
            return engine;
        };

        auto delayed = makeFor (delayedSetting), undelayed = makeFor (undelayedSetting);
        const auto input = noise (1, 2000, 0.3f);
        const auto late = run (*delayed, input, 256).front(), early = run (*undelayed, input, 256).front();

        EXPECT_EQ (late[0], 0.0f);
        // Two silent outputs would pass the comparison below, so the network must be shown to give
        // a signal first.
        EXPECT_GT (*std::max_element (early.begin(), early.end()), 1.0e-3f) << "the network gives nothing to compare";

        for (size_t i = 0; i + 1 < early.size(); ++i)
            ASSERT_EQ (late[i + 1], early[i]) << "network " << network << ", sample " << i;
    }
}

TEST (OrvEngine, TheGateKeepsTheWetSignalOfABlockThatEndsInSilence)
{
    // The 22000 zeros after the sound leave the gate ample time to close: its own test needs about
    // 7320 from the same level with a 50 ms cooldown.
    constexpr size_t length = 24000, sound = 2000;
    Channels input (1, std::vector<float> (length, 0.0f));

    for (size_t i = 0; i < sound; ++i)
        input[0][i] =
            0.5f * static_cast<float> (std::cos (2.0 * 3.14159265358979 * 1000.0 * static_cast<double> (i) / rate));

    // The whole signal goes through as one block, so the gate is already closed when the block
    // ends. An engine that judged the block by that end state alone would drop the wet signal of
    // the sound at its start.
    auto gated = makeEngine ({ .maxBlock = length, .gate = true }), ungated = makeEngine ({ .maxBlock = length });
    const auto withGate = run (*gated, input, length).front(), withoutGate = run (*ungated, input, length).front();

    EXPECT_GT (*std::max_element (withoutGate.begin(), withoutGate.begin() + sound), 1.0e-3f);

    // Only the sound is compared, since the closing gate may change the tail after it.
    for (size_t i = 0; i < sound; ++i)
        ASSERT_EQ (withGate[i], withoutGate[i]) << i;
}

TEST (OrvEngine, ModeCrossfadesRunAsLongAsTheSettingSays)
{
    auto engine = makeEngine ({ .gate = true });
    const auto block = noise (1, 100, 0.3f);

    // Straight after a reset there is nothing to fade from.
    engine->setMode (1);
    EXPECT_EQ (engine->getModeFadeRemaining(), 0);

    // Some signal has to pass before the next switch, or there would again be nothing to fade
    // from.
    run (*engine, block, 100);
    engine->setMode (0);
    // The default fade of 10 ms is 960 samples at 96 kHz, and each processed sample takes one off
    // what remains.
    EXPECT_EQ (engine->getModeFadeLength(), 960);
    EXPECT_EQ (engine->getModeFadeRemaining(), 960);

    run (*engine, block, 100);
    EXPECT_EQ (engine->getModeFadeRemaining(), 860);

    // Switching back restarts the fade, now from the network that was fading in.
    engine->setMode (1);
    EXPECT_EQ (engine->getModeFadeRemaining(), 960);
    run (*engine, block, 100);

    // A longer fade never lengthens what is left; a shorter one cuts it.
    engine->setModeFadeMs (20.0f);
    // 20 ms are 1920 samples, but the running fade keeps its 860; 5 ms are 480, which is less than
    // 860 and so cuts it.
    EXPECT_EQ (engine->getModeFadeLength(), 1920);
    EXPECT_EQ (engine->getModeFadeRemaining(), 860);
    engine->setModeFadeMs (5.0f);
    EXPECT_EQ (engine->getModeFadeRemaining(), 480);

    engine->setModeFadeMs (0.0f);
    // The length never falls below one sample, so a fade of 0 ms still needs one processed sample
    // to end.
    EXPECT_EQ (engine->getModeFadeLength(), 1);
    EXPECT_EQ (engine->getModeFadeRemaining(), 1);
    run (*engine, { { 0.1f } }, 1);
    EXPECT_EQ (engine->getModeFadeRemaining(), 0);
}

TEST (OrvEngine, AnyBlockSizeGivesTheSameSignal)
{
    // A block longer than prepared is taken in pieces, and networks prepared for blocks shorter than the 64 samples
    // of priming still prime.
    auto small = makeEngine ({ .channels = 2, .maxBlock = 16, .mix = 0.7f, .gate = true });
    auto large = makeEngine ({ .channels = 2, .maxBlock = 512, .mix = 0.7f, .gate = true });
    // A new target after the reset starts a ramp from 0.7 to 0.2, so the ramp too must not depend
    // on where blocks begin. The small engine takes each block of 100 as six pieces of 16 and one
    // of 4.
    small->setMixTarget (0.2f);
    large->setMixTarget (0.2f);

    const auto input = noise (2, 3000, 0.4f);
    EXPECT_EQ (run (*small, input, 100), run (*large, input, 512));
}

TEST (OrvEngine, ANumberThatIsNotFiniteActsAsSilence)
{
    auto input = noise (2, 1000, 0.4f), dirty = input;

    for (const auto& [at, value] : { std::pair { 10, std::numeric_limits<float>::quiet_NaN() },
                                     { 50, std::numeric_limits<float>::infinity() },
                                     { 51, -std::numeric_limits<float>::infinity() } })
    {
        // The reference signal gets a zero wherever the other gets a bad value. A NaN that reached
        // a filter's memory would stay there, and as it is not equal even to itself, the
        // comparison would fail.
        input[0][static_cast<size_t> (at)] = 0.0f;
        dirty[0][static_cast<size_t> (at)] = value;
    }

    auto fromClean = makeEngine ({ .channels = 2, .mix = 0.5f, .gate = true });
    auto fromDirty = makeEngine ({ .channels = 2, .mix = 0.5f, .gate = true });
    EXPECT_EQ (run (*fromDirty, dirty, 128), run (*fromClean, input, 128));
}

TEST (OrvEngine, TheSaturationIsLeftOutAtAnUnknownTap)
{
    const auto outputWith = [] (const SaturationSettings& settings)
    {
        // Each run gets a fresh engine and the same noise, so the outputs can differ only through
        // the saturation settings.
        auto engine = makeEngine ({});
        engine->setSaturation (settings);
        engine->resetState();
        return run (*engine, noise (1, 2000, 0.5f), 256);
    };

    const auto plain = outputWith ({ .mix = 0.0f });
    EXPECT_EQ (outputWith ({ .tap = 2, .mix = 0.3f }), plain);
    // The two known taps must change the output at the same share; otherwise the equality above
    // would say nothing about the tap.
    EXPECT_NE (outputWith ({ .tap = 1, .mix = 0.3f }), plain);
    EXPECT_NE (outputWith ({ .tap = 0, .mix = 0.3f }), plain);
}

TEST (OrvEngine, ANetworkWithoutHoldersIsLeftAloneAndReported)
{
    auto engine = makeEngine ({ .channels = 2, .mix = 0.5f, .gate = true, .lookup = damagedModNetwork });
    EXPECT_TRUE (engine->hasHolders (NetworkConfig::clean));
    EXPECT_FALSE (engine->hasHolders (NetworkConfig::mod));
    EXPECT_FALSE (engine->isRunnable());

    // Mode 1 selects the network that has no holders, and the calls that follow must cope with
    // that.
    engine->setMode (1);
    engine->setNeuralMath (1);
    engine->resetState();

    // All that is left is the dry half of the mix.
    const auto input = noise (2, 1000, 0.4f);
    const auto output = run (*engine, input, 128);

    for (size_t channel = 0; channel < 2; ++channel)
        EXPECT_EQ (output[channel], delayedAndBlocked (input[channel], 1, 0.5f));

    NetworkConfig incomplete;
    // The engine builds this set with the same damaged lookup, so it lacks the mod network and the
    // swap must refuse it.
    engine->buildNetworks (incomplete);
    EXPECT_FALSE (engine->swapConfig (incomplete));
}

TEST (OrvEngine, TakesOnlyACompleteSetForItsChannels)
{
    auto engine = makeEngine ({ .channels = 2 });
    EXPECT_TRUE (engine->isRunnable());

    NetworkConfig forOneChannel;
    // A set built by a one-channel engine has too few holders for two channels. The refused swap
    // must leave the engine as it was, still on the high tier.
    makeEngine ({ .channels = 1 })->buildNetworks (forOneChannel);
    EXPECT_FALSE (engine->swapConfig (forOneChannel));
    EXPECT_EQ (engine->getTier(), EngineTier::high);

    NetworkConfig lowCpu;
    lowCpu.requested = { 0, 0 };
    lowCpu.effective = { 1, 1 };
    lowCpu.tier = EngineTier::lowCpu;
    engine->buildNetworks (lowCpu);
    ASSERT_TRUE (engine->swapConfig (lowCpu));

    EXPECT_EQ (engine->getEffective(), (NetworkPair { 1, 1 }));
    EXPECT_EQ (engine->getTier(), EngineTier::lowCpu);
    EXPECT_TRUE (engine->isRunnable());

    // The old set comes back, to be freed away from the audio thread.
    EXPECT_EQ (lowCpu.tier, EngineTier::high);
    // One holder for each of the two channels.
    EXPECT_EQ (lowCpu.holders[0].size(), 2u);
    EXPECT_EQ (lowCpu.holders[1].size(), 2u);
}

TEST (OrvEngine, TheAudioPathAllocatesNothing)
{
    auto engine = makeEngine ({ .channels = 2, .mix = 0.5f, .gate = true });
    engine->setCurveFunctions ([] (int mode, float drive) { return mode == 0 ? 12.0f * drive - 6.0f : -120.0f; },
                               [] (int, float drive) { return 6.0f - 12.0f * drive; });

    OrvEngageFader fader;
    fader.prepare (OrvEngageFader::raisedCosine, rate, 2, 256, 40, 10.0f);
    fader.setDelay (30);
    fader.start (0);

    NetworkConfig spare;
    spare.effective = { 1, 1 };
    // Building a set allocates, so it is done before the counting starts, as are the preparations
    // of the engine and the fader.
    engine->buildNetworks (spare);

    auto signal = noise (2, 256, 0.3f);
    std::array<float*, 2> pointers { signal[0].data(), signal[1].data() };

    const auto allocations = test::countAllocations (
        [&]
        {
            for (int block = 0; block < 40; ++block)
            {
                const auto step = static_cast<float> (block);
                engine->setNeuralMath (block % 3);
                engine->setNetworkDelay (0, block % 3 - 1);
                // The mode changes every seven blocks, which is 1792 samples. The switch at block
                // 28 thus comes while the fade of 2400 samples begun at block 21 is still running.
                engine->setMode (block / 7 % 2);
                engine->setDriveTarget (step / 40.0f);
                engine->setMixTarget (1.0f - step / 40.0f);
                engine->setSaturation ({ .tap = block % 2, .mix = 0.3f * (step / 40.0f) });
                engine->setModeFadeMs (5.0f + step);
                engine->setCpuGateEnabled (block % 5 != 0);
                engine->setCpuGateLevels (-120.0f + step, 50.0f);
                engine->setDcBlockHz (5.0f + step);
                engine->setRampTimes (20.0f, 20.0f + step);

                if (block == 20)
                    engine->swapConfig (spare);

                // Five blocks are 1280 samples, more than the fade of 960 and one block together,
                // after which the fader stops the engine. The loop thus covers the stop and the
                // return as well as the fade.
                fader.flags = block >= 10 && block < 15 ? OrvEngageFader::switchedOutFlag : 0u;
                // The fader must see the input before the engine overwrites it in the same
                // buffers, and its mix must come last. Block 30 counts as stalled and asks for a
                // reset.
                const auto [reset, runEngine] = fader.update (pointers.data(), 2, 256, block == 30);

                if (reset)
                    engine->resetState();

                if (runEngine)
                    engine->process ({ pointers.data(), 2, 0, 256 });

                fader.mix (pointers.data(), 2, 256);
            }
        });

    EXPECT_EQ (allocations, 0u);
}

TEST (GainRamp, MovesByAConstantFactorAndReachesSilenceExactly)
{
    GainRamp gain (1.0f);
    gain.reset (4);
    gain.setTargetValue (0.5f);

    // Four steps from 1 to 0.5 multiply by 0.5^(1/4) = 0.841 each, giving 0.841, 0.707 and 0.595.
    // The fourth lands on the target itself, free of rounding.
    for (const auto step : { 1, 2, 3 })
        EXPECT_NEAR (gain.getNextValue(), std::pow (0.5f, static_cast<float> (step) / 4.0f), 1.0e-6f) << step;

    EXPECT_EQ (gain.getNextValue(), 0.5f);

    // Through -100 dB to exactly 0, and back up from -100 dB.
    gain.setTargetValue (0.0f);
    gain.getNextValue();
    gain.getNextValue();
    EXPECT_NEAR (gain.getNextValue(), std::pow (0.5f, 0.25f) * std::pow (1.0e-5f, 0.75f), 1.0e-7f);
    EXPECT_EQ (gain.getNextValue(), 0.0f);

    gain.setTargetValue (1.0f);
    EXPECT_NEAR (gain.getNextValue(), std::pow (1.0e-5f, 0.75f), 1.0e-7f);
    gain.getNextValue();
    gain.getNextValue();
    EXPECT_EQ (gain.getNextValue(), 1.0f);
}
