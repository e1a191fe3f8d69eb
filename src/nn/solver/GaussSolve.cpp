/*
 * Reduces the matrix to upper triangular form, one column at a time, then solves from the last
 * unknown up. LinearSystem only views the caller's spans, so the work happens in the caller's a
 * and b, and b turns from right-hand side into solution.
 */
#include "nn/solver/GaussSolve.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace nn
{
namespace
{
using std::size_t;

constexpr float smallestPivot = 1.0e-20f;

struct LinearSystem
{
    std::span<float> a, b;

    std::span<float> row (size_t index) const noexcept { return a.subspan (index * b.size(), b.size()); }

    /** Of equally large candidates, the uppermost. */
    size_t findPivotRow (size_t column) const noexcept
    {
        auto best = column;

        for (auto i = column + 1; i < b.size(); ++i)
            if (std::abs (row (i)[column]) > std::abs (row (best)[column]))
                best = i;

        return best;
    }

    void swapRows (size_t first, size_t second) noexcept
    {
        std::ranges::swap_ranges (row (first), row (second));
        std::swap (b[first], b[second]);
    }

    void eliminateBelow (size_t pivot) noexcept
    {
        const auto pivotRow = row (pivot);
        // gaussSolve() has tested this pivot already, so nothing divides by zero here, and even a
        // pivot of 1e-20 gives about 1e20, well within float range.
        const auto reciprocal = 1.0f / pivotRow[pivot];

        for (auto i = pivot + 1; i < b.size(); ++i)
        {
            const auto target = row (i);
            const auto multiplier = reciprocal * target[pivot];

            if (multiplier == 0.0f)
                continue;

            for (auto j = pivot; j < b.size(); ++j)
                target[j] -= multiplier * pivotRow[j];

            b[i] -= multiplier * b[pivot];
        }
    }

    void substituteBack() noexcept
    {
        // The test comes before the decrement, so the unsigned index stops after row 0. Every b[j]
        // below row i is already a solved unknown.
        for (auto i = b.size(); i-- > 0;)
        {
            for (auto j = i + 1; j < b.size(); ++j)
                b[i] -= row (i)[j] * b[j];

            b[i] /= row (i)[i];
        }
    }
};
} // namespace

bool gaussSolve (std::span<float> a, std::span<float> b) noexcept
{
    assert (a.size() == b.size() * b.size());

    LinearSystem system { a, b };

    // With rows (1 2 | 5) and (3 4 | 11), column 0 swaps the 3 up, elimination leaves (0 2/3 |
    // 4/3), and back substitution gives 2, then (11 - 8) / 3 = 1.
    for (size_t column = 0; column < b.size(); ++column)
    {
        const auto pivotRow = system.findPivotRow (column);

        if (std::abs (system.row (pivotRow)[column]) < smallestPivot)
            return false;

        if (pivotRow != column)
            system.swapRows (pivotRow, column);

        system.eliminateBelow (column);
    }

    system.substituteBack();
    return true;
}
} // namespace nn
