/*
 * Checks a resampler pair that takes host-rate audio to a 96 kHz model rate and back, and the
 * polyphase stage that both halves are built from. A host block passes through stage 1 into the
 * engine buffers, through stage 2, and then through a FIFO that evens out the lengths before the
 * host block is overwritten. The helpers drive that path in blocks of chosen sizes, recompute a
 * stage as a plain sum, and measure what leaves a stage besides a tone. History, phase and FIFO
 * carry over between blocks, so a run that must start from silence needs a reset first.
 */
#include "nn/resampler/RoundTripResampler.h"
#include "support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

namespace
{
using Floats = std::vector<float>;
using std::numbers::pi;

constexpr double modelRate = 96000.0;
// The fields are the stop-band attenuation in dB, the transition width in percent of the Nyquist
// frequency, and the minimum-phase switch. A width of 15 ends the pass band at 85% of Nyquist.
constexpr nn::ResamplerSpec standard { 96.0f, 15.0f, 0 }, lowLatency { 85.0f, 9.0f, 1 };

/** Something to do to the model-rate block: what the engine would, given the block and its first sample's index. */
using Engine = std::function<void (float*, int, std::int64_t)>;

/** A mono signal through the round trip as the block contract has it, block sizes taken from the list in turn. */
Floats roundTrip (nn::RoundTripResampler& resampler,
                  const Floats& input,
                  const std::vector<int>& blockSizes,
                  const Engine& engine = {})
{
    Floats output (input.size());
    std::int64_t modelSamples = 0;

    // The sizes repeat when the list runs out, and the last block is cut to what is left. The list
    // must not be empty, and a list of zeros alone would never move start forward.
    for (size_t start = 0, next = 0; start < input.size(); ++next)
    {
        const auto n = std::min (blockSizes[next % blockSizes.size()], static_cast<int> (input.size() - start));
        // The round trip works in place: stage 1 reads the host block from output, and readFifo
        // later writes the result over the same samples.
        std::copy_n (input.begin() + static_cast<std::ptrdiff_t> (start), n,
                     output.begin() + static_cast<std::ptrdiff_t> (start));
        float* host[] { output.data() + start };

        const auto m = resampler.stage1.process (host, n, resampler.engineBuffers.data());

        if (engine)
            engine (resampler.engineBuffers[0], m, modelSamples);

        modelSamples += m;
        const auto k = resampler.stage2.process (resampler.stage2Inputs.data(), m, resampler.stage2Buffers.data());
        // Write first, then read, because k can be one short of n or one over. The samples primed
        // in the FIFO make up for a short block; read first, they would have to supply the whole
        // of it.
        resampler.writeFifo (k);
        resampler.readFifo (host, n);
        start += static_cast<size_t> (n);
    }

    return output;
}

nn::RoundTripResampler prepared (double hostRate, const nn::ResamplerSpec& spec, int maxBlockSize = 512)
{
    nn::RoundTripResampler resampler;
    // EXPECT and not ASSERT, because the fatal macros return without a value and so cannot be used
    // in a function that returns a resampler.
    EXPECT_TRUE (resampler.prepare (hostRate, modelRate, maxBlockSize, 1, spec, spec)) << hostRate;
    return resampler;
}

Floats noise (size_t count, unsigned seed)
{
    std::mt19937 generator (seed);
    std::uniform_real_distribution<float> uniform (-1.0f, 1.0f);
    Floats values (count);

    for (auto& value : values)
        value = uniform (generator);

    return values;
}

/** A stage as its definition reads: the whole signal at once, one output at a time, each a plain sum in order. */
Floats referenceStage (const nn::PolyphaseDesign& design, const Floats& input)
{
    const auto numTaps = static_cast<size_t> (design.tapsPerPhase);
    // Silence before the first sample, one less than the filter is long. So x[q + numTaps - 1] is
    // input[q], and the first window holds one real sample, at its newest end.
    Floats x (numTaps - 1, 0.0f);
    x.insert (x.end(), input.begin(), input.end());

    Floats output;
    std::int64_t p = 0;
    size_t q = 0;

    while (q < input.size())
    {
        // Float addition rounds as it goes, so summing from the oldest sample to the newest is
        // part of the result that KeepsTheBitsOfOneOutputAtATimeAtAnyBlockSizes compares.
        float sum = 0.0f;

        for (size_t k = 0; k < numTaps; ++k)
            sum += design.taps[static_cast<size_t> (p) * numTaps + k] * x[q + k];

        output.push_back (sum);
        // From 44100 to 96000 Hz the factors are 320 up and 147 down. The phase runs 0, 147, 294,
        // then 441, which moves q on by one and leaves 121: three outputs while q is 0, and 320
        // for 147 inputs over a full cycle.
        p += design.downFactor;
        q += static_cast<size_t> (p / design.upFactor);
        p %= design.upFactor;
    }

    return output;
}

/** The level in dB, relative to the tone, of what the stage puts out besides the tone itself (nothing of which
    remains when the tone lies in the stop band), after the filter has settled.
*/
double leakageDb (nn::PolyphaseStage& stage, double inRate, double outRate, double toneHz, bool toneInPassBand)
{
    constexpr int length = 1 << 14;
    Floats input (length), output (static_cast<size_t> (stage.getMaxOutputSamples (length)));

    for (int i = 0; i < length; ++i)
        input[static_cast<size_t> (i)] = static_cast<float> (std::sin (2.0 * pi * toneHz * i / inRate));

    // The same stage measures one tone after another, and the tail of the previous tone would
    // count as leakage.
    stage.reset();
    const float* in[] { input.data() };
    float* out[] { output.data() };
    const auto count = stage.process (in, length, out);

    // Least squares for the tone's cosine and sine over the settled part, then what is left.
    const auto settled =
        static_cast<int> (stage.getDesign().tapsPerPhase * outRate / inRate) + 2 * stage.getDesign().tapsPerPhase;
    // These sums form the equations cc * a + cs * b = yc and cs * a + ss * b = ys. Fitting both a
    // cosine and a sine lets the stage delay and scale the tone without that counting as leakage.
    double cc = 0, cs = 0, ss = 0, yc = 0, ys = 0;

    // For the standard stage 1 at 48000 Hz this starts at 83 * 2 + 2 * 83 = 332: one filter length
    // in output samples, and as much again to spare.
    for (int i = settled; i < count; ++i)
    {
        const auto c = std::cos (2.0 * pi * toneHz * i / outRate), s = std::sin (2.0 * pi * toneHz * i / outRate);
        const auto y = static_cast<double> (output[static_cast<size_t> (i)]);
        cc += c * c, cs += c * s, ss += s * s, yc += y * c, ys += y * s;
    }

    // Cramer's rule for the two equations. A tone in the stop band should leave nothing, so there
    // a and b stay 0 and the whole output counts as residual.
    const auto determinant = cc * ss - cs * cs;
    const auto a = toneInPassBand ? (yc * ss - ys * cs) / determinant : 0.0;
    const auto b = toneInPassBand ? (ys * cc - yc * cs) / determinant : 0.0;
    double residual = 0.0;

    for (int i = settled; i < count; ++i)
    {
        const auto c = std::cos (2.0 * pi * toneHz * i / outRate), s = std::sin (2.0 * pi * toneHz * i / outRate);
        const auto r = static_cast<double> (output[static_cast<size_t> (i)]) - a * c - b * s;
        residual += r * r;
    }

    // The tone's own mean square is 1/2.
    return 10.0 * std::log10 (residual / (count - settled) / 0.5);
}
} // namespace

// The total is both stage delays in host samples plus the two samples primed in the FIFO. At 48000
// Hz, 82 model samples are 41 host samples, and 41 + 41 + 2 = 84. At 44100 Hz the fractions
// cancel: 13084 / 320 + 13156 / 320 = 82, again 84 with the priming. Low latency at 48000 Hz gives
// about 6.4, reported as 6.
TEST (RoundTripResampler, ReportsTheLatencyOfBothStagesInHostSamples)
{
    struct Case
    {
        double hostRate;
        int standardLatency, lowLatency;
    };

    for (const auto& c : { Case { 44100.0, 84, 8 }, Case { 48000.0, 84, 6 }, Case { 88200.0, 84, 8 },
                           Case { 96000.0, 0, 0 }, Case { 176400.0, 153, 13 }, Case { 192000.0, 166, 11 } })
    {
        EXPECT_EQ (prepared (c.hostRate, standard).latencySamples, c.standardLatency) << c.hostRate << " Hz";
        EXPECT_EQ (prepared (c.hostRate, lowLatency).latencySamples, c.lowLatency) << c.hostRate << " Hz, low latency";
    }
}

TEST (RoundTripResampler, BuildsTheStagesThatTheRatesAsk)
{
    struct Case
    {
        double hostRate;
        nn::ResamplerSpec spec;
        int tapsPerPhase1, tapsPerPhase2;
        // Counted in the output samples of the stage itself: model samples for the first, host
        // samples for the second.
        double latency1, latency2;
    };

    // In the first case a symmetric filter of 165 taps at 96000 Hz has its centre 82 samples in,
    // which is 82 samples out of stage 1 but 41 out of stage 2. Stage 1 spreads the taps over two
    // phases, hence 83 in a phase.
    for (const auto& c :
         { Case { 48000.0, standard, 83, 165, 82.0, 41.0 },
           Case { 44100.0, standard, 82, 179, 13084.0 / 147.0, 13156.0 / 320.0 },
           Case { 192000.0, standard, 165, 83, 41.0, 82.0 }, Case { 48000.0, lowLatency, 121, 241, 4.43, 2.21 },
           Case { 44100.0, lowLatency, 120, 260, 995.8 / 147.0, 995.8 / 320.0 } })
    {
        SCOPED_TRACE (testing::Message() << c.hostRate << " Hz, minimum phase " << c.spec.minimumPhase);
        const auto resampler = prepared (c.hostRate, c.spec);
        EXPECT_FALSE (resampler.identity);
        EXPECT_EQ (resampler.stage1.getDesign().tapsPerPhase, c.tapsPerPhase1);
        EXPECT_EQ (resampler.stage2.getDesign().tapsPerPhase, c.tapsPerPhase2);
        EXPECT_NEAR (resampler.stage1.getLatency(), c.latency1, 0.01);
        EXPECT_NEAR (resampler.stage2.getLatency(), c.latency2, 0.01);
        EXPECT_EQ (resampler.maxModelBlock, resampler.stage1.getMaxOutputSamples (512));
        // At 44100 Hz, 512 samples become 1114.6, rounded up to 1115, and the one on top makes
        // 1116.
        EXPECT_EQ (resampler.maxModelBlock, std::ceil (512 * modelRate / c.hostRate) + 1);
    }
}

TEST (RoundTripResampler, AtTheModelRateResamplesNothing)
{
    auto resampler = prepared (96000.0, standard);
    EXPECT_TRUE (resampler.identity);
    EXPECT_TRUE (resampler.stage1.isBypassed() && resampler.stage2.isBypassed());
    EXPECT_EQ (resampler.latencySamples, 0);

    // Nothing primed: a read finds only the zeros of a shortfall.
    Floats output (4, 1.0f);
    float* out[] { output.data() };
    resampler.readFifo (out, 4);
    EXPECT_THAT (output, testing::Each (0.0f));
}

TEST (RoundTripResampler, AnImpulseArrivesExactlyLatencySamplesLateAtAnyBlockSizes)
{
    // The symmetry check reads 199 samples to either side of the peak. Even at the longest
    // latency, 166, it ends at 1001 + 166 + 199 = 1366, well inside the signal.
    constexpr int maxBlockSize = 64, impulseAt = 1001;
    const std::vector<std::vector<int>> blockings { { 1 }, { 7 }, { 64 }, { 13, 64, 1, 40, 2, 63, 17 } };

    for (const auto hostRate : { 44100.0, 48000.0, 88200.0, 176400.0, 192000.0 })
    {
        auto resampler = prepared (hostRate, standard, maxBlockSize);
        const auto latency = resampler.latencySamples;

        for (const auto& blockSizes : blockings)
        {
            SCOPED_TRACE (testing::Message() << hostRate << " Hz, blocks " << testing::PrintToString (blockSizes));
            resampler.reset();
            Floats input (4096, 0.0f);
            input[impulseAt] = 1.0f;
            const auto output = roundTrip (resampler, input, blockSizes);

            const auto peak = std::ranges::max_element (output, {}, [] (float y) { return std::abs (y); });
            EXPECT_EQ (peak - output.begin(), impulseAt + latency);

            // Linear phase: the response is symmetric about its peak.
            const auto centre = static_cast<size_t> (impulseAt + latency);

            for (size_t k = 1; k < 200; ++k)
                ASSERT_NEAR (output[centre - k], output[centre + k], 2.0e-3f) << k;
        }
    }
}

TEST (RoundTripResampler, StagesGiveTheSamplesThatTheRatioAsksForEveryBlock)
{
    auto resampler = prepared (44100.0, standard, 512);
    std::mt19937 generator (3);
    std::uniform_int_distribution<int> blockSize (1, 512);

    for (int block = 0; block < 300; ++block)
    {
        const auto n = blockSize (generator);
        Floats host (static_cast<size_t> (n), 0.0f);
        float* channels[] { host.data() };
        const auto m = resampler.stage1.process (channels, n, resampler.engineBuffers.data());
        // The comparison adds 0 or 1, so m may be the ratio rounded down or one more. One sample
        // in may give 2 or 3 out; for 147 the next line leaves only 320.
        EXPECT_EQ (m, n * 320 / 147 + (m > n * 320 / 147)) << n;
        EXPECT_LE (m, (n * 320 + 146) / 147);
        const auto k = resampler.stage2.process (resampler.stage2Inputs.data(), m, resampler.stage2Buffers.data());
        EXPECT_LE (std::abs (k - n), 1) << n;
        resampler.writeFifo (k);
        resampler.readFifo (channels, n);
    }

    auto exact = prepared (48000.0, standard, 512);
    Floats host (100, 0.0f);
    float* channels[] { host.data() };
    EXPECT_EQ (exact.stage1.process (channels, 100, exact.engineBuffers.data()), 200);
    EXPECT_EQ (exact.stage2.process (exact.stage2Inputs.data(), 200, exact.stage2Buffers.data()), 100);
}

TEST (RoundTripResampler, PassesAConstantAtUnityGain)
{
    for (const auto hostRate : { 44100.0, 48000.0, 88200.0, 192000.0 })
        for (const auto& spec : { standard, lowLatency })
        {
            // A constant comes out flat only if the taps of every phase add up to the same gain.
            // One phase that is off would show as a ripple that repeats with the phase cycle.
            auto resampler = prepared (hostRate, spec, 256);
            const auto output = roundTrip (resampler, Floats (6000, 0.25f), { 256, 31 });

            for (size_t i = 2000; i < output.size(); ++i)
                ASSERT_NEAR (output[i], 0.25f, 2.0e-6f) << hostRate << " Hz, minimum phase " << spec.minimumPhase;
        }
}

TEST (RoundTripResampler, RejectsImagesAndAliasesByTheSpecifiedAttenuation)
{
    for (const auto hostRate : { 44100.0, 48000.0 })
    {
        // The standard filter must reach its full 96 dB, while the low-latency one is allowed 1.5
        // dB less than its 85.
        for (const auto& [spec, floorDb] : { std::pair { standard, -96.0 }, { lowLatency, -83.5 } })
        {
            SCOPED_TRACE (testing::Message() << hostRate << " Hz, minimum phase " << spec.minimumPhase);
            auto resampler = prepared (hostRate, spec, 1 << 14);
            const auto nyquist = 0.5 * hostRate;
            const auto passBandEdge = nyquist * (1.0 - spec.transitionWidthPercent / 100.0);
            // A floor for the maximum to start from. It also stands if a residual of exactly zero
            // gives minus infinity.
            double worstImage = -300.0, worstAlias = -300.0;

            // Stage 1 makes images of the pass band above the host's Nyquist frequency; stage 2 folds what the engine
            // makes above it back below.
            for (double f = 100.0; f <= passBandEdge; f += passBandEdge / 23.0)
                worstImage = std::max (worstImage, leakageDb (resampler.stage1, hostRate, modelRate, f, true));

            // Strictly above: a tone right at the Nyquist frequency folds onto itself, where its level depends on its
            // phase.
            for (double f = nyquist + 10.0; f < 0.5 * modelRate; f += (0.5 * modelRate - nyquist) / 40.0)
                worstAlias = std::max (worstAlias, leakageDb (resampler.stage2, modelRate, hostRate, f, false));

            // The sweep above moves in steps of 600 Hz at a 48000 Hz host, so these tones probe
            // the steepest part of the filter more closely.
            for (const auto f : { nyquist + 1.0, nyquist + 50.0, nyquist + 150.0, nyquist + 300.0 })
                worstAlias = std::max (worstAlias, leakageDb (resampler.stage2, modelRate, hostRate, f, false));

            EXPECT_LE (worstImage, floorDb);
            EXPECT_LE (worstAlias, floorDb);
        }
    }
}

TEST (PolyphaseStage, KeepsTheBitsOfOneOutputAtATimeAtAnyBlockSizes)
{
    const auto input = noise (3000, 5);

    for (const auto hostRate : { 44100.0, 48000.0, 192000.0 })
    {
        for (const auto& spec : { standard, lowLatency })
        {
            auto resampler = prepared (hostRate, spec, 700);

            for (auto* stage : { &resampler.stage1, &resampler.stage2 })
            {
                const auto inRate = stage == &resampler.stage1 ? hostRate : modelRate;
                // Scaled so that neither side of the stage gets much longer than the noise: at
                // 44100 Hz stage 1 takes 1378 samples to make about 3000, and stage 2 takes all
                // 3000.
                const auto length =
                    static_cast<int> (static_cast<double> (input.size()) * inRate / std::max (hostRate, modelRate));
                const Floats signal (input.begin(), input.begin() + length);
                const auto expected = referenceStage (stage->getDesign(), signal);

                // Up to the most that the stage was prepared for, which for stage 2 is stage 1's largest output.
                const auto maxBlockSize = stage == &resampler.stage1 ? 700 : resampler.maxModelBlock;

                for (const auto blockSize : { 1, 3, 5, 64, 301, maxBlockSize })
                {
                    SCOPED_TRACE (testing::Message()
                                  << hostRate << " Hz, minimum phase " << spec.minimumPhase << ", stage "
                                  << (stage == &resampler.stage1 ? 1 : 2) << ", blocks of " << blockSize);
                    stage->reset();
                    // The bound checked before each call can lie above what the call then writes,
                    // so the buffer has a few samples to spare.
                    Floats output (expected.size() + 8);
                    size_t written = 0;

                    for (int start = 0; start < length; start += blockSize)
                    {
                        const float* in[] { signal.data() + start };
                        float* out[] { output.data() + written };
                        const auto n = std::min (blockSize, length - start);
                        ASSERT_LE (written + static_cast<size_t> (stage->getMaxOutputSamples (n)), output.size());
                        written += static_cast<size_t> (stage->process (in, n, out));
                    }

                    output.resize (written);
                    ASSERT_EQ (output.size(), expected.size());

                    // Comparing bit patterns also tells -0 from +0, which a comparison of floats
                    // would take as equal.
                    for (size_t i = 0; i < output.size(); ++i)
                        ASSERT_EQ (std::bit_cast<std::uint32_t> (output[i]), std::bit_cast<std::uint32_t> (expected[i]))
                            << "output " << i;
                }
            }
        }
    }
}

TEST (PolyphaseStage, AnEmptyBlockChangesNothing)
{
    auto resampler = prepared (44100.0, standard, 64);
    auto& stage = resampler.stage1;
    const auto input = noise (64, 9);
    Floats first (200), second (200);
    // Two starting points for the one channel: passing in + 1 makes the block begin at input
    // sample 20.
    const float* in[] { input.data(), input.data() + 20 };
    float* out[] { first.data() };

    stage.process (in, 20, out);
    // The output pointer still points at the start of first, so anything written here would spoil
    // results already there and fail the comparison.
    stage.process (in + 1, 0, out);
    out[0] = first.data() + 43;
    const auto count = stage.process (in + 1, 44, out);

    stage.reset();
    out[0] = second.data();
    stage.process (in, 20, out);
    out[0] = second.data() + 43;
    EXPECT_EQ (stage.process (in + 1, 44, out), count);
    EXPECT_EQ (first, second);
}

TEST (RoundTripResampler, ResetGivesTheSameOutputAsPrepareWithoutAllocating)
{
    for (const auto hostRate : { 44100.0, 48000.0 })
    {
        auto resampler = prepared (hostRate, standard, 128);
        const auto input = noise (2000, 11);
        const auto fresh = roundTrip (resampler, input, { 128, 5, 77 });

        Floats again;
        EXPECT_EQ (test::countAllocations ([&] { resampler.reset(); }), 0u);

        // Only the block road, without the vectors of the helper.
        Floats block (128);
        float* channels[] { block.data() };
        EXPECT_EQ (test::countAllocations (
                       [&]
                       {
                           const auto m = resampler.stage1.process (channels, 128, resampler.engineBuffers.data());
                           const auto k = resampler.stage2.process (resampler.stage2Inputs.data(), m,
                                                                    resampler.stage2Buffers.data());
                           resampler.writeFifo (k);
                           resampler.readFifo (channels, 128);
                       }),
                   0u);

        // The counted block has moved the stages and the FIFO on, so the comparison needs a new
        // start.
        resampler.reset();
        EXPECT_EQ (roundTrip (resampler, input, { 128, 5, 77 }), fresh) << hostRate;
    }
}

TEST (RoundTripResampler, AShortFifoFillsItsZerosFirst)
{
    auto resampler = prepared (48000.0, standard, 8);
    Floats output (8);
    float* out[] { output.data() };

    // Puts known values where stage 2 would leave its output, so that the FIFO is tested without
    // the filters.
    const auto write = [&] (Floats values)
    {
        std::ranges::copy (values, resampler.stage2Buffers[0]);
        resampler.writeFifo (static_cast<int> (values.size()));
    };

    const auto read = [&] (int n)
    {
        resampler.readFifo (out, n);
        return Floats (output.begin(), output.begin() + n);
    };

    // The two primed samples, then three more, read with a shortfall of two.
    EXPECT_EQ (read (2), Floats (2, 0.0f));
    write ({ 1, 2, 3 });
    // The zeros go in front, so the real samples end the block and nothing is left for the next
    // read.
    EXPECT_EQ (read (5), (Floats { 0, 0, 1, 2, 3 }));
    EXPECT_EQ (read (3), Floats (3, 0.0f));

    // Round and round the ring of 2 * 8 + 16 samples.
    for (float base = 10.0f; base < 200.0f; base += 10.0f)
    {
        // Seven samples go in and eight are asked for, so the second read finds three and begins
        // with one zero. The 19 passes write 133 samples, which takes the ring of 32 round four
        // times.
        write ({ base, base + 1, base + 2, base + 3, base + 4, base + 5, base + 6 });
        EXPECT_EQ (read (4), (Floats { base, base + 1, base + 2, base + 3 }));
        EXPECT_EQ (read (4), (Floats { 0, base + 4, base + 5, base + 6 }));
    }
}

TEST (RoundTripResampler, RefusesRatesItCannotServeAndCanBePreparedAgain)
{
    // 176224 Hz fails on the way back only: 96000 / 176224 reduces to 3000 / 5507.
    for (const auto hostRate :
         { 44101.0, 44056.0, 88112.0, 176224.0, 0.0, 0.3, -48000.0, 2.0e7, 1.0e300, std::nan (""), HUGE_VAL })
    {
        // Prepared successfully first, so that the refusal has old latency, block size and buffers
        // to clear away.
        nn::RoundTripResampler resampler;
        ASSERT_TRUE (resampler.prepare (48000.0, modelRate, 64, 2, standard, standard));
        EXPECT_FALSE (resampler.prepare (hostRate, modelRate, 64, 2, standard, standard)) << hostRate;
        EXPECT_EQ (resampler.latencySamples, 0);
        EXPECT_EQ (resampler.maxModelBlock, 0);
        EXPECT_TRUE (resampler.engineBuffers.empty());
        EXPECT_TRUE (resampler.prepare (44100.0, modelRate, 64, 2, standard, standard));
        EXPECT_EQ (resampler.latencySamples, 84);
    }

    nn::PolyphaseStage stage;
    // Towards the model rate the up factor is 3000 and the stage can be built. On the way back it
    // is 5507, which is refused and leaves no taps behind.
    EXPECT_TRUE (stage.prepare (176224.0, modelRate, 64, 1, standard, 0));
    EXPECT_FALSE (stage.prepare (modelRate, 176224.0, 64, 1, standard, 0));
    EXPECT_EQ (stage.getDesign().taps.size(), 0u);

    nn::RoundTripResampler resampler;

    // Attenuations and widths that are too small or too large, then NaN, which needs its own case
    // because a test for being below or above a limit is false for it.
    for (const auto& spec : { nn::ResamplerSpec { 19.9f, 15.0f, 0 }, nn::ResamplerSpec { 200.1f, 15.0f, 0 },
                              nn::ResamplerSpec { 96.0f, 0.0f, 0 }, nn::ResamplerSpec { 96.0f, 99.1f, 0 },
                              nn::ResamplerSpec { NAN, 15.0f, 0 } })
    {
        EXPECT_FALSE (resampler.prepare (48000.0, modelRate, 64, 1, spec, standard));
        EXPECT_FALSE (resampler.prepare (48000.0, modelRate, 64, 1, standard, spec));
    }

    EXPECT_FALSE (resampler.prepare (48000.0, modelRate, 0, 1, standard, standard));
    EXPECT_FALSE (resampler.prepare (48000.0, modelRate, 64, 0, standard, standard));
}
