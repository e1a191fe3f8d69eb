#pragma once

#include "nn/solver/StateMaps.h"

// Two ways to find the state in which a layer rests under a constant input.
//
// Both start from zero, whatever the layer holds, and succeed once a step moves the state by no more than the
// tolerance, in Euclidean norm. That is tested before each of the maxIterations updates, so the last update is never
// tested. On success the layer holds the state; on failure it holds leftovers. Neither belongs on the audio thread,
// though they allocate only for layers of more than 48 units.

namespace nn
{
/** Undamped Newton steps on h and c together. */
[[nodiscard]] bool newtonSolveFull (const StateMapContext&, int maxIterations, float tolerance);

/** Newton steps on h alone, each shortened until it helps. Slower, but copes with layers that throw the other off. */
[[nodiscard]] bool newtonSolveReduced (const StateMapContext&, int maxIterations, float tolerance);
} // namespace nn
