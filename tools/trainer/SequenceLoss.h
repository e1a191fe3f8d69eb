#pragma once

#include "Lanes.h"
#include "LossWeights.h"

#include <array>
#include <span>

namespace trainer
{
/** How far the network's output is from the target over one chunk, per lane, with the gradient at the outputs.

    Three error-to-signal ratios (ESR: error energy over target energy), each under a square root so that a quiet
    sequence counts as much as a loud one:
    - of the error itself;
    - of the error after a pre-emphasis of 0.85, which weighs the treble;
    - of what is left of the error once its parts along the target, along the target's slope and along a constant are
      taken out, weighted by 4 unless the terms say otherwise. Those parts are errors of gain, of a small delay and of
      DC, which are heard least; what remains is distortion that the target has not got.

    Near silence the target's energy is raised to a floor of -70 dBFS, so a silent target asks for a silent output
    without outweighing everything else. A lane that is meant to be silent throughout (restingLane) is held to a
    floor of -40 dBFS: it teaches the way back to rest, and would otherwise drown the rest of the batch.
*/
struct SequenceLoss
{
    static constexpr double preEmphasis = 0.85;
    static constexpr double floorPerSample = 1.0e-7, restingFloorPerSample = 1.0e-4;

    /** Fills gradient (scaled by weight) and returns the loss of each lane. */
    static std::array<double, numLanes> evaluate (std::span<const Lanes> output,
                                                  std::span<const Lanes> target,
                                                  std::span<Lanes> gradient,
                                                  float weight,
                                                  int restingLane = -1,
                                                  const LossWeights& terms = {});
};

/** The plain ESR of one lane, in the same terms. */
double errorToSignal (std::span<const Lanes> output, std::span<const Lanes> target, int lane);
} // namespace trainer
