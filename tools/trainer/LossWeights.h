#pragma once

namespace trainer
{
/** How much each of the loss's three error-to-signal ratios counts: of the error itself, of the error after a
    pre-emphasis, and of what is left of it once errors of gain, small delay and DC are taken out. */
struct LossWeights
{
    double plain = 1.0, emphasised = 1.0, residual = 4.0;
};
} // namespace trainer
