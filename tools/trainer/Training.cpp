/*
 * Trains a two-layer recurrent network on sixteen sequences at once, and also runs it for gradient
 * checks and on single signals. A training step takes the next batch in rotation, gathers a chunk,
 * runs forward, takes the loss, runs backward, then masks, clips and applies the gradient. One
 * lane hears silence and teaches the network to come to rest. During training the input scale
 * stays outside the weights; reported and returned weights have it folded in. The public functions
 * at the end turn the hidden size into a template argument for the code above them.
 */
#include "Training.h"

#include "LaneNetwork.h"
#include "SequenceLoss.h"

#include <array>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace trainer
{
// The public constant and the lane count are defined apart, yet callers interleave their signals
// by the one and the loops here unpack them by the other.
static_assert (sequencesPerBatch == numLanes);

namespace
{
constexpr int restingLane = numLanes - 1;
constexpr double slowestForgetSamples = 4000.0, fastestSlowForgetSamples = 10.0;
constexpr double clipFactor = 2.0, runningNormBeta = 0.99;

// Scales the first weight of each first-layer row, the one that meets the input sample. Input
// scale 2 with weight 0.3 acts like input scale 1 with weight 0.6, so folding moves the scale into
// the weights without changing the output. Folding by the reciprocal undoes it.
template <int H>
void foldInputScale (Weights& weights, float scale)
{
    using Layout = WeightLayout<H>;

    for (int row = 0; row < Layout::numGates; ++row)
        weights[static_cast<size_t> (row * Layout::rowLength[0])] *= scale;
}

// All draws come from one generator, so the order of the loops is part of the result: reordering
// them gives other weights for the same seed.
template <int H>
Weights initialWeightsFor (std::uint64_t seed)
{
    using Layout = WeightLayout<H>;
    std::mt19937_64 random (seed);
    // Starts at zero, and what is not drawn below stays there, the candidate biases and the head
    // bias among them.
    Weights weights (Layout::size);

    for (int layer = 0; layer < 2; ++layer)
    {
        // The range shrinks as the layer grows, so that a sum over more units keeps its size:
        // ±0.25 for 16 units, about ±0.2 for 24.
        const auto limit = 1.0 / std::sqrt (static_cast<double> (H));
        std::uniform_real_distribution<double> uniform (-limit, limit);

        for (int i = 0; i < Layout::numGates * Layout::rowLength[layer]; ++i)
            weights[static_cast<size_t> (Layout::weights (layer) + i)] = static_cast<float> (uniform (random));

        // A forget gate of bias b keeps a share σ(b) of the cell per step: a time constant of τ samples is b = ln (τ -
        // 1).
        const auto numSlow = layer == 0 ? H / 2 : H / 4;
        // Uniform in the logarithm, so each octave of time constants is equally likely; a plain
        // uniform draw would put nearly all units among the longest.
        std::uniform_real_distribution<double> logTime (std::log (fastestSlowForgetSamples),
                                                        std::log (slowestForgetSamples));

        for (int unit = 0; unit < H; ++unit)
        {
            // With 24 units, 12 are slow in the first layer and 6 in the second. A τ of 10 gives a
            // bias of ln 9 ≈ 2.2 and keeps 0.9 of the cell per step; the other units' 2.7 gives ln
            // 1.7 ≈ 0.53 and keeps about 0.63.
            const auto tau = unit < numSlow ? std::exp (logTime (random)) : 2.7;
            weights[static_cast<size_t> (Layout::forgetBiases (layer) + unit)] =
                static_cast<float> (std::log (tau - 1.0));
        }
    }

    std::uniform_real_distribution<double> headUniform (-0.2, 0.2);

    for (int unit = 0; unit < H; ++unit)
        weights[static_cast<size_t> (Layout::headStart + unit)] = static_cast<float> (headUniform (random));

    return weights;
}

template <int H>
std::vector<float> trainableMaskFor()
{
    using Layout = WeightLayout<H>;
    std::vector<float> mask (Layout::size, 1.0f);

    for (int layer = 0; layer < 2; ++layer)
    {
        std::fill_n (mask.begin() + Layout::candidateBiases (layer), H, 0.0f);
        // Twice H, since a layer's initial state has a hidden and a cell value for each unit.
        std::fill_n (mask.begin() + Layout::initialState (layer), 2 * H, 0.0f);
    }

    mask[Layout::headBias()] = 0.0f;
    return mask;
}

template <int H>
std::vector<WeightBlock> weightBlocksFor()
{
    using Layout = WeightLayout<H>;
    std::vector<WeightBlock> blocks;

    for (int layer = 0; layer < 2; ++layer)
    {
        blocks.push_back ({ Layout::weights (layer), Layout::numGates, Layout::rowLength[layer], true });
        blocks.push_back ({ Layout::biases (layer), 1, Layout::numGates, false });
    }

    // H + 1 takes in the head's bias, which follows its H weights. The mask, not the grouping,
    // keeps that bias from learning.
    blocks.push_back ({ Layout::headStart, 1, H + 1, false });
    return blocks;
}

/** A batch: sixteen streams and the network's state on each, carried from chunk to chunk. */
template <int H>
struct Batch
{
    std::vector<TrainingStream> streams;
    LaneState<H> state;
    // Counts this batch's own chunks, not the training steps, and so times the resting lane's
    // restarts.
    long long numChunks = 0;
};

// Changes one lane and leaves the state of the others to carry on. Cells get a wider range than
// hidden values because a cell accumulates and is not bounded by ±1.
template <int H>
void randomiseLane (LaneState<H>& state, int lane, std::mt19937_64& random)
{
    std::uniform_real_distribution<float> hidden (-1.0f, 1.0f), cell (-4.0f, 4.0f);

    for (int layer = 0; layer < 2; ++layer)
        for (int unit = 0; unit < H; ++unit)
        {
            state.h[layer][unit].set (lane, hidden (random));
            state.c[layer][unit].set (lane, cell (random));
        }
}

/** Puts the next chunk of each lane's stream into the lanes of the input and target. The resting lane hears silence. */
template <int H>
void gatherChunk (Batch<H>& batch,
                  std::vector<float>& laneInput,
                  std::vector<float>& laneTarget,
                  std::vector<Lanes>& input,
                  std::vector<Lanes>& target)
{
    for (int lane = 0; lane < numLanes; ++lane)
    {
        if (lane == restingLane)
        {
            std::fill (laneInput.begin(), laneInput.end(), 0.0f);
            std::fill (laneTarget.begin(), laneTarget.end(), 0.0f);
        }
        else
        {
            // The two lane buffers are scratch space shared by all lanes: each lane overwrites
            // them, and they are copied into the interleaved chunk before the next lane's turn.
            batch.streams[static_cast<size_t> (lane)].next (laneInput, laneTarget);
        }

        for (size_t i = 0; i < laneInput.size(); ++i)
        {
            input[i].set (lane, laneInput[i]);
            target[i].set (lane, laneTarget[i]);
        }
    }
}

/** Keeps the gradient to the weights that are trained. Returns its norm, which is not finite when the step overflowed.
 */
double maskGradient (std::vector<float>& gradient, const std::vector<float>& mask)
{
    auto norm = 0.0;

    for (size_t i = 0; i < gradient.size(); ++i)
    {
        // Multiplying, rather than skipping masked weights, lets an overflow there show as well:
        // infinity or NaN times 0 is NaN, which makes the norm not finite.
        gradient[i] *= mask[i];
        norm += static_cast<double> (gradient[i]) * gradient[i];
    }

    return std::sqrt (norm);
}

/** A rare chunk (a hard edge at +26 dBFS) can give a gradient far above the usual: it is clipped to twice the running
    norm, so that it teaches without throwing the network off.
*/
class GradientClip
{
public:
    // The caller passes the norm of this same gradient, already known to be finite. The first norm
    // is taken as it is and sets the average.
    void apply (std::vector<float>& gradient, double norm)
    {
        if (runningNorm > 0.0 && norm > clipFactor * runningNorm)
        {
            const auto scale = static_cast<float> (clipFactor * runningNorm / norm);

            for (auto& value : gradient)
                value *= scale;

            // The average takes in the clipped norm, so one outlier can raise it by 1% at most.
            // With an average of 1 and a norm of 5, the gradient is scaled by 0.4, the norm counts
            // as 2, and the average becomes 0.99 + 0.02 = 1.01.
            norm = clipFactor * runningNorm;
        }

        runningNorm = runningNorm > 0.0 ? runningNormBeta * runningNorm + (1.0 - runningNormBeta) * norm : norm;
    }

private:
    double runningNorm = 0.0;
};

/** A linear warm-up, then half a cosine down to nothing at the last step. */
double learningRateAt (const TrainingSettings& settings, long long step)
{
    // Steps count from 0. With the default settings, step 0 has 1/500 of the full rate, step 499
    // ends the warm-up, and step 42500, halfway, has half the rate, 0.001.
    const auto progress = static_cast<double> (step) / static_cast<double> (settings.numSteps);
    const auto warmUp = std::min (1.0, static_cast<double> (step + 1) / settings.warmUpSteps);
    return settings.learningRate * warmUp * 0.5 * (1.0 + std::cos (std::numbers::pi * progress));
}

/** The loss and the error of the lanes that carry material, summed over the steps since the last report. */
class ProgressTally
{
public:
    void add (const std::array<double, numLanes>& losses, std::span<const Lanes> output, std::span<const Lanes> target)
    {
        for (int lane = 0; lane < numLanes; ++lane)
        {
            // The loss takes in the resting lane, while the error below leaves it out: a ratio to
            // a silent target would say little about the sound.
            lossSum += losses[static_cast<size_t> (lane)];

            if (lane != restingLane)
            {
                // Averages decibels, not ratios, so one bad lane does not hide the rest. The lower
                // bound of 1e-12 caps a perfect match at -120 dB instead of minus infinity.
                esrSum += 10.0 * std::log10 (std::max (errorToSignal (output, target, lane), 1.0e-12));
                ++numEsr;
            }
        }

        ++numSteps;
    }

    /** The means since the last report, and starts again. */
    TrainingProgress report (long long step, std::size_t chunkLength)
    {
        const auto now = std::chrono::steady_clock::now();
        const auto seconds = std::chrono::duration<double> (now - lastReport).count();
        // The speed counts all sixteen lanes: 500 steps of 1024 samples make 8,192,000 samples,
        // divided by the wall-clock time since the last report.
        const TrainingProgress progress { .step = step,
                                          .meanLoss = lossSum / static_cast<double> (numSteps * numLanes),
                                          .meanEsrDb = esrSum / static_cast<double> (std::max (numEsr, 1LL)),
                                          .samplesPerSecond = static_cast<double> (numSteps * numLanes)
                                                              * static_cast<double> (chunkLength) / seconds };
        lastReport = now;
        lossSum = esrSum = 0.0;
        numSteps = numEsr = 0;
        return progress;
    }

private:
    double lossSum = 0.0, esrSum = 0.0;
    long long numSteps = 0, numEsr = 0;
    std::chrono::steady_clock::time_point lastReport = std::chrono::steady_clock::now();
};

template <int H>
Weights trainFor (const TrainingSettings& settings,
                  const Corpus& corpus,
                  const std::function<void (const TrainingProgress&, const Weights&)>& report)
{
    auto weights = initialWeightsFor<H> (settings.seed);
    const auto mask = trainableMaskFor<H>();

    if (! settings.startingWeights.empty())
    {
        // The freshly drawn weights serve here as the measure of the right size for this number of
        // units.
        if (settings.startingWeights.size() != weights.size())
            throw std::invalid_argument ("the starting weights have another shape");

        weights = settings.startingWeights;
        // Weights as written out hold the input scale, and forward() is given it again below;
        // without taking it out here it would count twice.
        foldInputScale<H> (weights, 1.0f / settings.inputScale);
    }

    Optimiser::Settings optimiserSettings;
    optimiserSettings.weightDecay = settings.weightDecay;
    optimiserSettings.useEigenbasis = settings.useEigenbasis;
    Optimiser optimiser (weightBlocksFor<H>(), mask, optimiserSettings);

    // The seed is altered so that the streams and resting states do not replay the very draws that
    // made the initial weights.
    std::mt19937_64 random (settings.seed ^ 0x5bd1e995u);
    std::vector<Batch<H>> batches (static_cast<size_t> (settings.numBatches));

    for (auto& batch : batches)
        for (int lane = 0; lane < numLanes; ++lane)
            batch.streams.emplace_back (corpus, settings.sound, random(), settings.material);

    const auto length = static_cast<size_t> (settings.chunkLength);
    LaneNetwork<H> network (settings.chunkLength);
    std::vector<Lanes> input (length), target (length), output (length), outputGradient (length);
    std::vector<float> laneInput (length), laneTarget (length);
    std::vector<float> gradient (weights.size());
    GradientClip clip;
    ProgressTally tally;

    for (long long step = 0; step < settings.numSteps; ++step)
    {
        // With 8 batches, batch 0 is trained at steps 0, 8, 16 and so on. Its streams and state
        // wait untouched in between, so each lane continues where it left off.
        auto& batch = batches[static_cast<size_t> (step % settings.numBatches)];
        // The count is read before it is raised, so a batch's first chunk is 0 and its resting
        // lane starts from a random state at once. With the defaults that lane restarts every 16
        // chunks of its batch, or 128 steps.
        const auto restingChunk = static_cast<int> (batch.numChunks++ % settings.restChunks);

        // The resting lane starts again from a random state every few chunks and hears nothing but silence: the
        // network must find its way back to rest from anywhere, or it may latch up on a state of its own.
        if (restingChunk == 0)
            randomiseLane (batch.state, restingLane, random);

        gatherChunk (batch, laneInput, laneTarget, input, target);
        network.forward (weights, batch.state, input, output, settings.inputScale);
        const auto losses =
            SequenceLoss::evaluate (output, target, outputGradient, 1.0f / numLanes, restingLane, settings.lossWeights);

        auto penalty = Lanes {};
        // With the defaults, chunks 0 to 5 after a restart go free and 6 to 15 are penalised. That
        // leaves 6144 samples to ring out, more than the longest initial time constant of 4000.
        penalty.set (restingLane, restingChunk >= settings.unpenalisedChunks ? settings.cellPenalty : 0.0f);

        std::fill (gradient.begin(), gradient.end(), 0.0f);
        network.backward (weights, outputGradient, penalty, gradient);
        // The norm must be checked before clip.apply(): a NaN or infinity would enter the running
        // average and never leave it.
        const auto norm = maskGradient (gradient, mask);

        // A step that overflowed teaches nothing, and would spoil the moments of every weight.
        if (! std::isfinite (norm))
            continue;

        clip.apply (gradient, norm);
        optimiser.step (weights, gradient, learningRateAt (settings, step));
        tally.add (losses, output, target);

        if ((step + 1) % settings.stepsPerReport == 0 || step + 1 == settings.numSteps)
        {
            const auto progress = tally.report (step + 1, length);
            // Folds a copy, because training goes on with the unfolded weights. The copy lives
            // only for this call, so a callback that wants to keep the weights must copy them.
            auto folded = weights;
            foldInputScale<H> (folded, settings.inputScale);
            report (progress, folded);
        }
    }

    foldInputScale<H> (weights, settings.inputScale);
    return weights;
}

template <int H>
double lossAndGradientFor (const Weights& weights,
                           const std::vector<float>& input,
                           const std::vector<float>& target,
                           std::vector<float>& gradient,
                           float inputScale)
{
    // Sample i of lane k stands at i * 16 + k, so index 35 is sample 2 of lane 3. Values beyond
    // the last full group of sixteen are ignored.
    const auto length = input.size() / numLanes;
    std::vector<Lanes> inputs (length), targets (length), output (length), outputGradient (length);

    for (size_t i = 0; i < length; ++i)
        for (int lane = 0; lane < numLanes; ++lane)
        {
            inputs[i].set (lane, input[i * numLanes + static_cast<size_t> (lane)]);
            targets[i].set (lane, target[i * numLanes + static_cast<size_t> (lane)]);
        }

    LaneNetwork<H> network (static_cast<int> (length));
    LaneState<H> state;
    network.forward (weights, state, inputs, output, inputScale);
    // No resting lane is named, so all lanes get the ordinary floor, and the loss terms keep their
    // defaults. The weight of 1 / numLanes makes the gradient that of the mean returned below.
    const auto losses = SequenceLoss::evaluate (output, targets, outputGradient, 1.0f / numLanes);

    gradient.assign (weights.size(), 0.0f);
    // No cell penalty, mask or clipping is applied, so the gradient belongs to the returned loss
    // alone and can be compared with finite differences.
    network.backward (weights, outputGradient, Lanes {}, gradient);

    auto total = 0.0;

    for (const auto loss : losses)
        total += loss;

    return total / numLanes;
}

template <int H>
std::vector<float> runTrainerNetworkFor (const Weights& weights, const std::vector<float>& input)
{
    std::vector<Lanes> inputs (input.size()), output (input.size());

    for (size_t i = 0; i < input.size(); ++i)
        inputs[i] = broadcast (input[i]);

    LaneNetwork<H> network (static_cast<int> (input.size()));
    LaneState<H> state;
    // The scale is 1 because these weights already hold it.
    network.forward (weights, state, inputs, output, 1.0f);

    std::vector<float> result (input.size());

    for (size_t i = 0; i < input.size(); ++i)
        result[i] = output[i][0];

    return result;
}

// The size travels as a type, so h() is a constant expression that can serve as a template
// argument although hidden is known only at run time. The function must return the same type for
// both sizes.
template <typename Function>
auto forHidden (int hidden, Function&& function)
{
    if (hidden == 16)
        return function (std::integral_constant<int, 16> {});

    if (hidden == 24)
        return function (std::integral_constant<int, 24> {});

    throw std::invalid_argument ("the trainer has networks of 16 and 24 units");
}
} // namespace

Weights initialWeights (int hidden, std::uint64_t seed)
{
    return forHidden (hidden, [&] (auto h) { return initialWeightsFor<h()> (seed); });
}

std::vector<WeightBlock> weightBlocks (int hidden)
{
    return forHidden (hidden, [&] (auto h) { return weightBlocksFor<h()>(); });
}

std::vector<float> trainableMask (int hidden)
{
    return forHidden (hidden, [&] (auto h) { return trainableMaskFor<h()>(); });
}

Weights train (const TrainingSettings& settings,
               const Corpus& corpus,
               const std::function<void (const TrainingProgress&, const Weights&)>& report)
{
    return forHidden (settings.hidden, [&] (auto h) { return trainFor<h()> (settings, corpus, report); });
}

std::vector<float> runTrainerNetwork (int hidden, const Weights& weights, const std::vector<float>& input)
{
    return forHidden (hidden, [&] (auto h) { return runTrainerNetworkFor<h()> (weights, input); });
}

double lossAndGradient (int hidden,
                        const Weights& weights,
                        const std::vector<float>& input,
                        const std::vector<float>& target,
                        std::vector<float>& gradient,
                        float inputScale)
{
    return forHidden (hidden,
                      [&] (auto h) { return lossAndGradientFor<h()> (weights, input, target, gradient, inputScale); });
}
} // namespace trainer
