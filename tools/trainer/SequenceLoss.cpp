#include "SequenceLoss.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace trainer
{
namespace
{
double energyOf (const std::vector<double>& signal)
{
    auto sum = 0.0;

    for (const auto value : signal)
        sum += value * value;

    return sum;
}

std::vector<double> emphasised (const std::vector<double>& signal)
{
    std::vector<double> result (signal.size());

    for (size_t i = 0; i < signal.size(); ++i)
        result[i] = signal[i] - SequenceLoss::preEmphasis * (i > 0 ? signal[i - 1] : 0.0);

    return result;
}

/** The transpose of emphasised(): carries a gradient at the emphasised error back to the error. */
std::vector<double> deEmphasisedGradient (const std::vector<double>& gradient)
{
    std::vector<double> result (gradient.size());

    for (size_t i = 0; i < gradient.size(); ++i)
        result[i] = gradient[i] - SequenceLoss::preEmphasis * (i + 1 < gradient.size() ? gradient[i + 1] : 0.0);

    return result;
}

/** Takes out of the vector its part along a direction of unit length. */
void removeComponent (std::vector<double>& vector, const std::vector<double>& direction)
{
    auto dot = 0.0;

    for (size_t i = 0; i < vector.size(); ++i)
        dot += vector[i] * direction[i];

    for (size_t i = 0; i < vector.size(); ++i)
        vector[i] -= dot * direction[i];
}

/** The error less its least-squares fit by the target, the target's slope and a constant. */
std::vector<double> unexplainedPart (const std::vector<double>& error, const std::vector<double>& target)
{
    const auto n = target.size();
    std::array<std::vector<double>, 3> basis { target, std::vector<double> (n), std::vector<double> (n, 1.0) };

    for (size_t i = 0; i < n; ++i)
        basis[1][i] = target[i] - (i > 0 ? target[i - 1] : 0.0);

    // Gram-Schmidt, twice over for accuracy; a direction that is not there (a silent target) is dropped.
    std::vector<std::vector<double>> orthonormal;

    for (auto& vector : basis)
    {
        for (int pass = 0; pass < 2; ++pass)
            for (const auto& earlier : orthonormal)
                removeComponent (vector, earlier);

        if (const auto norm = std::sqrt (energyOf (vector)); norm > 1.0e-12)
        {
            for (auto& value : vector)
                value /= norm;

            orthonormal.push_back (std::move (vector));
        }
    }

    auto remainder = error;

    for (const auto& direction : orthonormal)
        removeComponent (remainder, direction);

    return remainder;
}

/** √(E / D) for an error e of energy E, and its gradient e / √(E D) added to gradient, times weight. */
double addRootRatio (const std::vector<double>& error, double denominator, double weight, std::vector<double>& gradient)
{
    const auto energy = energyOf (error);

    if (energy <= 0.0)
        return 0.0;

    const auto scale = weight / std::sqrt (energy * denominator);

    for (size_t i = 0; i < error.size(); ++i)
        gradient[i] += scale * error[i];

    return weight * std::sqrt (energy / denominator);
}
} // namespace

std::array<double, numLanes> SequenceLoss::evaluate (std::span<const Lanes> output,
                                                     std::span<const Lanes> target,
                                                     std::span<Lanes> gradient,
                                                     float weight,
                                                     int restingLane,
                                                     const LossWeights& terms)
{
    const auto n = output.size();
    std::array<double, numLanes> losses {};

    for (int lane = 0; lane < numLanes; ++lane)
    {
        std::vector<double> error (n), wanted (n);

        for (size_t i = 0; i < n; ++i)
        {
            wanted[i] = target[i][lane];
            error[i] = static_cast<double> (output[i][lane]) - wanted[i];
        }

        const auto floor = (lane == restingLane ? restingFloorPerSample : floorPerSample) * static_cast<double> (n);
        const auto plainEnergy = std::max (energyOf (wanted), floor);
        const auto emphasisedTarget = emphasised (wanted);
        const auto emphasisedEnergy = std::max (energyOf (emphasisedTarget), floor);

        std::vector<double> plainGradient (n), emphasisedGradient (n);
        auto loss = addRootRatio (error, plainEnergy, terms.plain, plainGradient);
        loss += addRootRatio (emphasised (error), emphasisedEnergy, terms.emphasised, emphasisedGradient);
        // The remainder is a projection of the error, so the gradient of its energy is the remainder itself.
        loss += addRootRatio (unexplainedPart (error, wanted), plainEnergy, terms.residual, plainGradient);

        const auto backFromEmphasis = deEmphasisedGradient (emphasisedGradient);

        for (size_t i = 0; i < n; ++i)
            gradient[i].set (lane, static_cast<float> (weight * (plainGradient[i] + backFromEmphasis[i])));

        losses[static_cast<size_t> (lane)] = loss;
    }

    return losses;
}

double errorToSignal (std::span<const Lanes> output, std::span<const Lanes> target, int lane)
{
    auto errorEnergy = 0.0, targetEnergy = 0.0;

    for (size_t i = 0; i < output.size(); ++i)
    {
        const auto wanted = static_cast<double> (target[i][lane]);
        const auto error = static_cast<double> (output[i][lane]) - wanted;
        errorEnergy += error * error;
        targetEnergy += wanted * wanted;
    }

    return errorEnergy / std::max (targetEnergy, SequenceLoss::floorPerSample * static_cast<double> (output.size()));
}
} // namespace trainer
