/*
 * Checks the trainer's arithmetic against independent answers: its network against the model that
 * nn::createLstmModel() builds, its gradient against finite differences, its eigenvectors against
 * a matrix made from known ones. The weights travel as one flat list, and trainableMask() tells by
 * index which of them may move, so both lists have to keep the same order. The other tests run
 * optimiser steps, a short training run and the stream of material, and check properties that
 * their results must have.
 */
#include "Material.h"
#include "Optimiser.h"
#include "ReferenceSound.h"
#include "Training.h"

#include "nn/model/ModelFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
using namespace trainer;

constexpr int numSamples = 96;

/** Starting weights with noise on every weight that learns, so that no gate sits where its derivative is special. */
Weights perturbedWeights (int hidden, std::uint64_t seed)
{
    auto weights = initialWeights (hidden, seed);
    const auto mask = trainableMask (hidden);
    std::mt19937_64 random (seed);
    std::normal_distribution<float> noise (0.0f, 0.15f);

    // A weight whose mask is 0 keeps its starting value. Its random number is drawn all the same,
    // so the noise on one weight does not depend on which others are frozen.
    for (size_t i = 0; i < weights.size(); ++i)
        weights[i] += mask[i] * noise (random);

    return weights;
}

struct Batch
{
    std::vector<float> input, target;
};

/** Sixteen lanes of noise, at a level for each lane from -40 to -6 dBFS, and the Rec sound's answer, interleaved as
    lossAndGradient() takes them. Noise keeps every error well away from zero, where the square roots of the loss
    bend too sharply for a finite difference. */
Batch batchOfNoise (int length, std::uint64_t seed)
{
    Batch batch { std::vector<float> (static_cast<size_t> (length * sequencesPerBatch)),
                  std::vector<float> (static_cast<size_t> (length * sequencesPerBatch)) };
    std::mt19937_64 random (seed);
    std::normal_distribution<float> noise;

    for (int lane = 0; lane < sequencesPerBatch; ++lane)
    {
        ReferenceSound sound (recSound(), trainingRate);
        // The levels are spaced evenly in decibels: of sixteen lanes, lane 0 gets -40, lane 5
        // about -28.7 and lane 15 exactly -6.
        const auto level = static_cast<float> (dbToGain (-40.0 + 34.0 * lane / (sequencesPerBatch - 1)));

        for (size_t i = 0; i < static_cast<size_t> (length); ++i)
        {
            // All lanes of one moment lie side by side: with sixteen lanes, sample 2 of lane 3 is
            // at 2 * 16 + 3 = 35.
            const auto index = i * sequencesPerBatch + static_cast<size_t> (lane);
            batch.input[index] = level * noise (random);
            batch.target[index] = sound.process (batch.input[index]);
        }
    }

    return batch;
}
} // namespace

TEST (Trainer, RunsTheNetworkThatTheProductRuns)
{
    for (const auto hidden : { 16, 24 })
    {
        const auto weights = perturbedWeights (hidden, 3);
        std::vector<float> input (4000);
        std::mt19937_64 random (9);
        std::normal_distribution<float> noise (0.0f, 0.2f);

        for (auto& sample : input)
            sample = noise (random);

        const auto ours = runTrainerNetwork (hidden, weights, input);

        auto model =
            nn::createLstmModel ({ .inputs = 1, .hidden = hidden, .layers = 2, .sampleRate = 96000.0 }, weights);
        ASSERT_TRUE (model.has_value());
        // The outputs are compared sample by sample, so anything the model adds to the bare
        // network, such as a DC blocker, would count as a difference.
        model->setDcBlockerEnabled (false);
        model->setPreciseMath (false);
        model->prepare (static_cast<int> (input.size()), 96000.0);
        std::vector<float> theirs (input.size());
        model->process (input.data(), theirs.data(), static_cast<int> (input.size()));

        for (size_t i = 0; i < input.size(); ++i)
            ASSERT_NEAR (ours[i], theirs[i], 1.0e-4f) << "sample " << i << ", " << hidden << " units";
    }
}

TEST (Trainer, GradientMatchesFiniteDifferences)
{
    for (const auto hidden : { 16, 24 })
    {
        const auto weights = perturbedWeights (hidden, 5);
        const auto batch = batchOfNoise (numSamples, 11);
        std::vector<float> gradient, unused;
        lossAndGradient (hidden, weights, batch.input, batch.target, gradient, 2.0f);

        const auto mask = trainableMask (hidden);
        // The index moves on by 1 to 97, about 49 on average, so the checks spread over the whole
        // list, and the fixed seed picks the same weights in every run.
        std::mt19937_64 random (13);
        int numChecked = 0;

        // A sample of weights from every part: both layers' inputs, recurrences and biases, and the head.
        for (size_t index = 0; index < weights.size(); index += 1 + random() % 97)
        {
            if (mask[index] == 0.0f)
                continue;

            // The network runs in single precision, so the step is large enough to rise above its rounding.
            constexpr float step = 2.0e-3f;
            auto plus = weights, minus = weights;
            plus[index] += step;
            minus[index] -= step;
            // Stepping to both sides leaves an error that shrinks with the square of the step.
            // Both runs need the same batch and last argument as the call above, or they would
            // measure a different loss.
            const auto numeric = (lossAndGradient (hidden, plus, batch.input, batch.target, unused, 2.0f)
                                  - lossAndGradient (hidden, minus, batch.input, batch.target, unused, 2.0f))
                                 / (2.0 * step);

            // The fixed part of the tolerance serves slopes near zero, the relative part the rest:
            // a slope of 0.01 may be off by 0.0002 + 0.0003 = 0.0005.
            EXPECT_NEAR (gradient[index], numeric, 2.0e-4 + 0.03 * std::abs (numeric))
                << "weight " << index << ", " << hidden << " units";
            ++numChecked;
        }

        // Without this the test would pass if the mask left nothing to compare.
        EXPECT_GT (numChecked, 50);
    }
}

TEST (Trainer, AFewStepsOnOneBatchLowerItsLoss)
{
    for (const auto useEigenbasis : { true, false })
    {
        const auto batch = batchOfNoise (256, 21);
        auto weights = initialWeights (16, 1);
        Optimiser::Settings settings;
        settings.useEigenbasis = useEigenbasis;
        Optimiser optimiser (weightBlocks (16), trainableMask (16), settings);
        std::vector<float> gradient;
        const auto before = lossAndGradient (16, weights, batch.input, batch.target, gradient, 2.0f);

        for (int step = 0; step < 60; ++step)
        {
            // step() changes the weights, so the gradient has to be computed again before each
            // step.
            lossAndGradient (16, weights, batch.input, batch.target, gradient, 2.0f);
            optimiser.step (weights, gradient, 2.0e-3);
        }

        EXPECT_LT (lossAndGradient (16, weights, batch.input, batch.target, gradient, 2.0f), 0.9 * before)
            << (useEigenbasis ? "in the eigenbasis" : "plain Adam");
    }
}

TEST (Trainer, TheSameSeedGivesTheSameWeightsAndRestStaysAtZero)
{
    const Corpus noRecordings;
    TrainingSettings settings;
    settings.sound = modSound();
    settings.hidden = 16;
    settings.numSteps = 40;
    settings.chunkLength = 256;
    settings.stepsPerReport = 1000;

    const auto none = [] (const TrainingProgress&, const Weights&) {};
    const auto trained = train (settings, noRecordings, none);
    EXPECT_EQ (train (settings, noRecordings, none), trained);
    EXPECT_NE (trained, initialWeights (16, settings.seed));

    // The candidate and head biases have not moved, so silence still rests at exactly zero.
    const auto mask = trainableMask (16);

    for (size_t i = 0; i < trained.size(); ++i)
    {
        EXPECT_TRUE (std::isfinite (trained[i]));

        // This holds only if the frozen weights start at zero and no step ever adds to them.
        if (mask[i] == 0.0f)
        {
            EXPECT_EQ (trained[i], 0.0f) << i;
        }
    }
}

TEST (TrainingStream, KeepsToTheKindsLevelsAndTonesOfItsMix)
{
    const Corpus noRecordings;
    MaterialMix tonesOnly;
    // The third share is that of the tones and, in the mix below, the fifth that of silence. A
    // single share of 1 leaves one kind of material.
    tonesOnly.shares = { 0.0, 0.0, 1.0, 0.0, 0.0, 0.0 };
    tonesOnly.lowestDb = -20.0;
    tonesOnly.highestDb = -19.99;
    tonesOnly.lowestToneHz = 5000.0;
    tonesOnly.highestToneHz = 5001.0;

    MaterialMix silenceOnly;
    silenceOnly.shares = { 0.0, 0.0, 0.0, 0.0, 1.0, 0.0 };

    struct Case
    {
        const char* name;
        MaterialMix mix;
        // A tone crosses zero twice in each period, so 5000 Hz gives 10000 crossings a second.
        double rmsDb, crossingsPerSecond;
    };

    for (const auto& [name, mix, rmsDb, crossingsPerSecond] :
         { Case { "tones", tonesOnly, -20.0, 10000.0 }, Case { "silence", silenceOnly, -1000.0, 0.0 } })
    {
        TrainingStream stream (noRecordings, recSound(), 7, mix);
        std::vector<float> input (static_cast<size_t> (4 * trainingRate)), target (input.size());
        stream.next (input, target);

        int crossings = 0;

        for (size_t i = 1; i < input.size(); ++i)
            crossings += (input[i - 1] < 0.0f) != (input[i] < 0.0f);

        const auto rms = rmsOf (input);
        // The logarithm of zero is minus infinity, which EXPECT_NEAR cannot compare, so silence is
        // given -1000 instead.
        EXPECT_NEAR (rms > 0.0 ? 20.0 * std::log10 (rms) : -1000.0, rmsDb, 0.5) << name;
        // The input lasts four seconds. The tone may be off by 200 crossings a second, but silence
        // has a tolerance of 0 and must have none.
        EXPECT_NEAR (crossings / 4.0, crossingsPerSecond, 0.02 * crossingsPerSecond) << name;
    }
}

TEST (Optimiser, FindsTheEigenvectorsOfASymmetricMatrix)
{
    // Q diag (1, 2, 5) Qᵀ for a rotation Q about the z axis: its eigenvectors are Q's columns.
    const auto angle = 0.4;
    const std::vector<double> q {
        std::cos (angle), -std::sin (angle), 0, std::sin (angle), std::cos (angle), 0, 0, 0, 1
    };
    const std::array<double, 3> values { 1, 2, 5 };
    std::vector<double> matrix (9), identity { 1, 0, 0, 0, 1, 0, 0, 0, 1 };

    // Row i, column j is the sum over k of q[i][k] * values[k] * q[j][k]. The last element, for
    // example, is 1 * 5 * 1 = 5.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < 3; ++k)
                matrix[static_cast<size_t> (i * 3 + j)] += q[static_cast<size_t> (i * 3 + k)]
                                                           * values[static_cast<size_t> (k)]
                                                           * q[static_cast<size_t> (j * 3 + k)];

    const auto vectors = symmetricEigenvectors (matrix, identity, 3);

    for (int column = 0; column < 3; ++column)
    {
        // A v is parallel to v, whatever the order and signs of the columns.
        std::array<double, 3> v {}, av {};

        for (int i = 0; i < 3; ++i)
            v[static_cast<size_t> (i)] = vectors[static_cast<size_t> (i * 3 + column)];

        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                av[static_cast<size_t> (i)] += matrix[static_cast<size_t> (i * 3 + j)] * v[static_cast<size_t> (j)];

        // For a vector of length 1 this product is the eigenvalue. v enters it twice, so the sign
        // of v cancels.
        const auto lambda = av[0] * v[0] + av[1] * v[1] + av[2] * v[2];

        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR (av[i], lambda * v[i], 1.0e-9);

        // A vector of zeros would pass the check above, so the length is tested too.
        EXPECT_NEAR (v[0] * v[0] + v[1] * v[1] + v[2] * v[2], 1.0, 1.0e-12);
    }
}
