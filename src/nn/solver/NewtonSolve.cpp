/*
 * Searches for a fixed point of a layer's step with Newton's method, on h and c together or on h
 * alone. Each round compares a point with its image under the map, stops if they are close enough,
 * and otherwise solves a linear system for the step to subtract. The arrays are spans into a
 * Workspace, which has to outlive them and is therefore declared first in both solvers. The maps
 * run in the layer's own h and c, so an accepted point has to be written back at the end.
 */
#include "nn/solver/NewtonSolve.h"

#include "nn/solver/GaussSolve.h"

#include <algorithm>
#include <array>
#include <memory>
#include <memory_resource>

namespace nn
{
namespace
{
constexpr float differenceStep = 0.001f;
constexpr int maxLineSearchTrials = 20;

/** The arrays of one solve: on the stack for every fixed-size layer, on the heap beyond. */
class Workspace
{
public:
    std::span<float> takeZeros (size_t count)
    {
        // Nothing is given back singly; the arena releases it all when the workspace is destroyed.
        auto* const floats = std::pmr::polymorphic_allocator<float> (&arena).allocate (count);
        std::uninitialized_fill_n (floats, count, 0.0f);
        return { floats, count };
    }

private:
    // The full solver needs the most: for n unknowns a matrix of n * n and six vectors of n. With
    // 48 units n is 96, which takes 9792 of the 9984 floats.
    static constexpr size_t maxUnknowns = 2 * 48, maxVectors = 8;

    // Has to stand before arena, whose initialiser takes its address. It starts uninitialised, as
    // takeZeros() clears what it hands out.
    std::array<float, (maxUnknowns + maxVectors) * maxUnknowns> storage;
    std::pmr::monotonic_buffer_resource arena { storage.data(), sizeof (storage) };
};

/** Sets residual to image - point and returns the sum of its squares. */
float residualNormSquared (std::span<const float> point, std::span<const float> image, std::span<float> residual)
{
    float sum = 0.0f;

    for (size_t i = 0; i < point.size(); ++i)
    {
        residual[i] = image[i] - point[i];
        sum += residual[i] * residual[i];
    }

    return sum;
}

/** A candidate for a map's fixed point, and what the map made of it. */
struct Iterate
{
    Iterate (Workspace& workspace, size_t size)
        : point (workspace.takeZeros (size)),
          image (workspace.takeZeros (size)),
          residual (workspace.takeZeros (size))
    {
    }

    void measureResidual() { normSquared = residualNormSquared (point, image, residual); }
    // Comparing squares saves the root, and a NaN norm compares false, so it does not pass for
    // convergence.
    bool isWithin (float tolerance) const { return normSquared <= tolerance * tolerance; }

    std::span<float> point, image, residual;
    float normSquared = 0.0f;
};

/** Newton's step towards map (x) = x, with the map's Jacobian taken by forward differences. */
class NewtonStep
{
public:
    NewtonStep (Workspace& workspace, size_t size)
        : matrix (workspace.takeZeros (size * size)),
          probe (workspace.takeZeros (size)),
          probeImage (workspace.takeZeros (size)),
          step (workspace.takeZeros (size))
    {
    }

    /** Returns false when map (point, image) does, or when the system is singular. */
    template <typename Map>
    bool find (const Iterate& from, Map&& map)
    {
        const auto size = step.size();

        for (size_t column = 0; column < size; ++column)
        {
            // Copied afresh for each column, so that only one coordinate is displaced at a time.
            std::ranges::copy (from.point, probe.begin());
            probe[column] += differenceStep;

            if (! map (probe, probeImage))
                return false;

            for (size_t row = 0; row < size; ++row)
                matrix[row * size + column] = (probeImage[row] - from.image[row]) / differenceStep;

            // The system is for map (x) - x, whose Jacobian is the map's less the identity.
            matrix[column * size + column] -= 1.0f;
        }

        // gaussSolve() overwrites its right-hand side, so it gets a copy. For the map 0.5 x + 1 at
        // x = 0, the residual is 1 and the matrix -0.5, so the step is -2 and a full step lands on
        // the fixed point 2.
        std::ranges::copy (from.residual, step.begin());
        return gaussSolve (matrix, step);
    }

    // from and to may be the same iterate, because each element is read before it is written. Only
    // the point changes; image and residual are out of date until the next measurement.
    void take (float fraction, const Iterate& from, Iterate& to) const
    {
        for (size_t i = 0; i < step.size(); ++i)
            to.point[i] = from.point[i] - step[i] * fraction;
    }

private:
    std::span<float> matrix, probe, probeImage, step;
};

/** An iterate of the reduced map, which carries the cell state that belongs to it. */
struct ReducedIterate : Iterate
{
    ReducedIterate (Workspace& workspace, size_t size) : Iterate (workspace, size), cStar (workspace.takeZeros (size))
    {
    }

    bool evaluate (const StateMapContext& context)
    {
        if (! evalReducedMap (context, point, image, cStar))
            return false;

        measureResidual();
        return true;
    }

    std::span<float> cStar;
};

/** Halves the step until the residual shrinks. If it never does, the shortest trial stands. */
bool searchLine (const StateMapContext& context, const NewtonStep& step, const Iterate& from, ReducedIterate& trial)
{
    float fraction = 1.0f;

    // Fractions run 1, 0.5, 0.25 and so on down to 2^-19, each applied to the original point and
    // not to the previous trial.
    for (int i = 0; i < maxLineSearchTrials; ++i, fraction *= 0.5f)
    {
        step.take (fraction, from, trial);

        if (! trial.evaluate (context))
            return false;

        if (trial.normSquared < from.normSquared)
            break;
    }

    return true;
}

// The maps leave the layer one step past the point they were given, or at a probe, so the accepted
// state has to be copied in.
void storeSolution (const StateMapContext& context, std::span<const float> h, std::span<const float> c)
{
    std::ranges::copy (h, context.layer.h);
    std::ranges::copy (c, context.layer.c);
}
} // namespace

bool newtonSolveFull (const StateMapContext& context, int maxIterations, float tolerance)
{
    const auto hiddenSize = context.layer.hiddenSize;

    Workspace workspace;
    Iterate current (workspace, 2 * hiddenSize);
    NewtonStep step (workspace, 2 * hiddenSize);

    // This map cannot fail, so here find() returns false only for a singular system.
    const auto map = [&] (std::span<const float> state, std::span<float> next)
    {
        evalStepMap (context, state, next);
        return true;
    };

    for (int iteration = 0; iteration < maxIterations; ++iteration)
    {
        evalStepMap (context, current.point, current.image);
        current.measureResidual();

        if (current.isWithin (tolerance))
        {
            storeSolution (context, current.point.first (hiddenSize), current.point.last (hiddenSize));
            return true;
        }

        if (! step.find (current, map))
            return false;

        step.take (1.0f, current, current);
    }

    return false;
}

bool newtonSolveReduced (const StateMapContext& context, int maxIterations, float tolerance)
{
    const auto hiddenSize = context.layer.hiddenSize;

    Workspace workspace;
    ReducedIterate current (workspace, hiddenSize), trial (workspace, hiddenSize);
    NewtonStep step (workspace, hiddenSize);

    // Probes need somewhere to put their cell state. They use the trial's, which searchLine()
    // overwrites afterwards, because current.cStar must keep matching current.point.
    const auto map = [&] (std::span<const float> h, std::span<float> hNext)
    { return evalReducedMap (context, h, hNext, trial.cStar); };

    // Only the starting point is evaluated here; later ones arrive already measured by
    // searchLine().
    if (! current.evaluate (context))
        return false;

    for (int iteration = 0; iteration < maxIterations; ++iteration)
    {
        if (current.isWithin (tolerance))
        {
            storeSolution (context, current.point, current.cStar);
            return true;
        }

        if (! step.find (current, map) || ! searchLine (context, step, current, trial))
            return false;

        // Exchanges the spans, not the floats behind them. The map refers to trial by reference,
        // so its scratch space moves along.
        std::swap (current, trial);
    }

    return false;
}
} // namespace nn
