#pragma once

#include <span>

namespace nn
{
/** Solves a * x = b by Gaussian elimination with partial pivoting, in place and without allocating.

    a is square and stored row after row; it is used up. b receives x. Returns false, with both in pieces, when a column
    has no pivot of at least 1e-20.
*/
[[nodiscard]] bool gaussSolve (std::span<float> a, std::span<float> b) noexcept;
} // namespace nn
