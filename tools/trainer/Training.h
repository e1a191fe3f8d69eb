#pragma once

#include "LossWeights.h"
#include "Material.h"
#include "Optimiser.h"
#include "ReferenceSound.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

namespace trainer
{
/** Sequences trained side by side; lossAndGradient() takes its signals as that many interleaved lanes. */
inline constexpr int sequencesPerBatch = 16;

/** Everything that decides a training run. The same settings and material give the same weights. */
struct TrainingSettings
{
    SoundSettings sound;
    int hidden = 24;
    long long numSteps = 85000;
    std::uint64_t seed = 1;
    int chunkLength = 1024;
    int numBatches = 8; ///< Batches in rotation, each carrying its state from one chunk to its next.
    double learningRate = 2.0e-3;
    double weightDecay = 0.01;
    float inputScale = 2.0f;
    int warmUpSteps = 500;
    bool useEigenbasis = true;
    float cellPenalty = 1.0e-3f;
    LossWeights lossWeights;
    MaterialMix material;
    int restChunks = 16;       ///< How often the resting lane starts again from a random state.
    int unpenalisedChunks = 6; ///< Chunks in which the resting lane may still ring out before its cells are penalised.
    long long stepsPerReport = 500;
    std::vector<float> startingWeights; ///< As written out; when empty, training starts from initialWeights().
};

/** What a run reports now and then. */
struct TrainingProgress
{
    long long step = 0;
    double meanLoss = 0.0;  ///< Over the steps since the last report.
    double meanEsrDb = 0.0; ///< Of the lanes that carry material, over the same steps.
    double samplesPerSecond = 0.0;
};

/** A network of one input and two layers, as flat weights in the product's order, with the input scale folded in. */
using Weights = std::vector<float>;

/** The starting point: slow forget gates on half of the first layer and a quarter of the second, with time constants
    from 10 to 4000 samples; candidate and head biases 0, so that silence rests at exactly zero. */
Weights initialWeights (int hidden, std::uint64_t seed);

/** Trains from the starting weights or from initialWeights(). report is called every stepsPerReport steps with the
 * weights so far. */
Weights train (const TrainingSettings&,
               const Corpus&,
               const std::function<void (const TrainingProgress&, const Weights&)>& report);

/** The loss and gradient of one chunk of one batch from a given state, for checking the gradient. */
double lossAndGradient (int hidden,
                        const Weights& weights,
                        const std::vector<float>& input,
                        const std::vector<float>& target,
                        std::vector<float>& gradient,
                        float inputScale);

/** The trainer's own run of a network (weights as written out) on one signal, from a zero state. */
std::vector<float> runTrainerNetwork (int hidden, const Weights& weights, const std::vector<float>& input);

/** How the optimiser groups the weights: the two layers' matrices, their biases, and the head. */
std::vector<WeightBlock> weightBlocks (int hidden);

/** Which weights learn: all but the candidate and head biases and the initial states, which nothing reads. */
std::vector<float> trainableMask (int hidden);
} // namespace trainer
