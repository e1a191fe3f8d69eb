/*
 * Turns a gradient into a weight update, block by block, in double precision, and writes the
 * result back as floats. Blocks marked as matrices go through a rotated form of Adam, whose basis
 * comes from a Jacobi eigenvector routine; the other blocks use plain Adam. Both kinds share one
 * step counter, which drives their bias corrections and the times at which the bases are renewed.
 * The averages persist from step to step, so one instance has to stay with one set of weights,
 * laid out as the blocks describe.
 */
#include "Optimiser.h"

#include <cmath>

namespace trainer
{
namespace
{
using Matrix = std::vector<double>;

/** c = op(a) * op(b) for row-major matrices, where op transposes when asked: c is m × n, with inner size k. */
Matrix multiply (const Matrix& a, bool transposeA, const Matrix& b, bool transposeB, int m, int k, int n)
{
    Matrix c (static_cast<size_t> (m * n));

    for (int i = 0; i < m; ++i)
        for (int p = 0; p < k; ++p)
        {
            // A transposed operand is stored as k × m, so its element (p, i) lies at p * m + i.
            const auto left = transposeA ? a[static_cast<size_t> (p * m + i)] : a[static_cast<size_t> (i * k + p)];

            if (left == 0.0)
                continue;

            // With p outside j, one element of op(a) scales a whole row of op(b) into row i of c,
            // so c has to start at zero.
            for (int j = 0; j < n; ++j)
                c[static_cast<size_t> (i * n + j)] +=
                    left * (transposeB ? b[static_cast<size_t> (j * k + p)] : b[static_cast<size_t> (p * n + j)]);
        }

    return c;
}

Matrix identity (int n)
{
    Matrix result (static_cast<size_t> (n * n));

    for (int i = 0; i < n; ++i)
        result[static_cast<size_t> (i * n + i)] = 1.0;

    return result;
}
} // namespace

// Works on the matrix as seen from the guess. Each rotation is applied to that matrix from both
// sides and to the basis from the right, so the basis always belongs to the current matrix, and
// once the matrix is diagonal the basis columns are the eigenvectors. They come in no sorted
// order, and the eigenvalues are not returned.
std::vector<double> symmetricEigenvectors (const std::vector<double>& matrix, const std::vector<double>& guess, int n)
{
    // Started from the last basis, the matrix is nearly diagonal already, and a sweep or two finishes it.
    auto vectors = guess;
    // This is guessᵀ · matrix · guess, which has the same eigenvalues as the matrix only while the
    // guess is orthonormal.
    auto a = multiply (multiply (guess, true, matrix, false, n, n, n), false, guess, false, n, n, n);
    const auto at = [n] (Matrix& m, int i, int j) -> double& { return m[static_cast<size_t> (i * n + j)]; };

    // The cap bounds the time spent; after twelve sweeps the basis is returned as far as it has
    // come.
    for (int sweep = 0; sweep < 12; ++sweep)
    {
        auto offDiagonal = 0.0, diagonal = 0.0;

        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                (i == j ? diagonal : offDiagonal) += at (a, i, j) * at (a, i, j);

        // Both sums are of squares, so 1e-16 here means off-diagonal entries about 1e-8 of the
        // diagonal ones. A matrix of zeros stops here at once and gives back the guess.
        if (offDiagonal <= 1.0e-16 * diagonal || offDiagonal == 0.0)
            break;

        for (int p = 0; p < n - 1; ++p)
            for (int q = p + 1; q < n; ++q)
            {
                const auto apq = at (a, p, q);

                // An entry this small needs no rotation, and dividing by it below could overflow.
                if (std::abs (apq) < 1.0e-300)
                    continue;

                // The rotation that makes entry (p, q) zero has a tangent t with t² + 2 theta t -
                // 1 = 0. The root of smaller size is taken, so the angle never exceeds 45 degrees
                // and the columns stay close to where they were. For the block [2 1; 1 2], theta
                // is 0, t is 1 and c = s = 0.707, which leaves 1 and 3 on the diagonal.
                const auto theta = (at (a, q, q) - at (a, p, p)) / (2.0 * apq);
                const auto t = (theta >= 0.0 ? 1.0 : -1.0) / (std::abs (theta) + std::sqrt (theta * theta + 1.0));
                const auto c = 1.0 / std::sqrt (t * t + 1.0), s = t * c;

                // Columns first, then rows: both are needed to keep the matrix symmetric. The old
                // pair is read before either entry is overwritten.
                for (int k = 0; k < n; ++k)
                {
                    const auto akp = at (a, k, p), akq = at (a, k, q);
                    at (a, k, p) = c * akp - s * akq;
                    at (a, k, q) = s * akp + c * akq;
                }

                for (int k = 0; k < n; ++k)
                {
                    const auto apk = at (a, p, k), aqk = at (a, q, k);
                    at (a, p, k) = c * apk - s * aqk;
                    at (a, q, k) = s * apk + c * aqk;
                }

                for (int k = 0; k < n; ++k)
                {
                    const auto vkp = at (vectors, k, p), vkq = at (vectors, k, q);
                    at (vectors, k, p) = c * vkp - s * vkq;
                    at (vectors, k, q) = s * vkp + c * vkq;
                }
            }
    }

    return vectors;
}

// The sizes are read from the members and not from the arguments, which have been moved from by
// then; this relies on blocks and mask being declared before the vectors that they size. The mask
// needs an entry for every weight that a block covers, since the element-wise averages take their
// length from it.
Optimiser::Optimiser (std::vector<WeightBlock> weightBlocks, std::vector<float> trainable, Settings optimiserSettings)
    : blocks (std::move (weightBlocks)),
      mask (std::move (trainable)),
      settings (optimiserSettings),
      matrices (blocks.size()),
      firstMoment (mask.size()),
      secondMoment (mask.size())
{
    for (size_t index = 0; index < blocks.size(); ++index)
    {
        const auto& block = blocks[index];

        // These blocks keep an empty matrix state. The same condition in step() sends them to
        // stepElements, which never touches it.
        if (! block.asMatrix || ! settings.useEigenbasis)
            continue;

        auto& state = matrices[index];
        state.left.assign (static_cast<size_t> (block.rows * block.rows), 0.0);
        state.right.assign (static_cast<size_t> (block.columns * block.columns), 0.0);
        // The identity is orthonormal, as the first eigenvector search requires of its guess.
        state.leftBasis = identity (block.rows);
        state.rightBasis = identity (block.columns);
        state.firstMoment.assign (static_cast<size_t> (block.rows * block.columns), 0.0);
        state.secondMoment.assign (state.firstMoment.size(), 0.0);
    }
}

void Optimiser::step (std::span<float> weights, std::span<const float> gradient, double learningRate)
{
    // Counted before the blocks are visited, because at zero steps the bias corrections would be 0
    // and the updates would divide by them.
    ++numSteps;

    for (size_t index = 0; index < blocks.size(); ++index)
    {
        if (blocks[index].asMatrix && settings.useEigenbasis)
            stepMatrix (blocks[index], matrices[index], weights, gradient, learningRate);
        else
            stepElements (blocks[index], weights, gradient, learningRate);
    }
}

void Optimiser::stepElements (const WeightBlock& block,
                              std::span<float> weights,
                              std::span<const float> gradient,
                              double learningRate)
{
    // The averages start from zero and are too small at first. On step 1 they hold 0.1 g and 0.001
    // g² with the default betas; the corrections 0.1 and 0.001 restore g and g², so the weight
    // moves by about the learning rate, whatever the size of g.
    const auto firstCorrection = 1.0 - std::pow (settings.beta1, static_cast<double> (numSteps));
    const auto secondCorrection = 1.0 - std::pow (settings.beta2, static_cast<double> (numSteps));
    // A matrix block comes here only when the eigenbasis is switched off, and it keeps its decay
    // then.
    const auto decay = block.asMatrix ? settings.weightDecay : 0.0;

    for (int i = block.start; i < block.start + block.rows * block.columns; ++i)
    {
        const auto index = static_cast<size_t> (i);

        if (mask[index] == 0.0f)
            continue;

        const auto g = static_cast<double> (gradient[index]);
        firstMoment[index] = settings.beta1 * firstMoment[index] + (1.0 - settings.beta1) * g;
        secondMoment[index] = settings.beta2 * secondMoment[index] + (1.0 - settings.beta2) * g * g;
        const auto update = (firstMoment[index] / firstCorrection)
                            / (std::sqrt (secondMoment[index] / secondCorrection) + settings.epsilon);
        // The decay is added after the division by the second moment, so it is not scaled by the
        // gradient's history.
        weights[index] = static_cast<float> (weights[index] - learningRate * (update + decay * weights[index]));
    }
}

// Follows the covariances, renews the basis when due, takes the Adam step in that basis and turns
// the result back into the weights' own coordinates.
void Optimiser::stepMatrix (const WeightBlock& block,
                            MatrixState& state,
                            std::span<float> weights,
                            std::span<const float> gradient,
                            double learningRate)
{
    const auto m = block.rows, n = block.columns;
    Matrix g (static_cast<size_t> (m * n));

    for (size_t i = 0; i < g.size(); ++i)
        g[i] = gradient[static_cast<size_t> (block.start) + i];

    // For an m × n gradient, g gᵀ is m × m and describes the rows, and gᵀ g is n × n and describes
    // the columns.
    const auto gg = multiply (g, false, g, true, m, n, m);
    const auto gtg = multiply (g, true, g, false, n, m, n);
    const auto beta = settings.covarianceBeta;

    // No bias correction is needed here: it would scale the whole matrix by one factor, which
    // leaves its eigenvectors as they are.
    for (size_t i = 0; i < gg.size(); ++i)
        state.left[i] = beta * state.left[i] + (1.0 - beta) * gg[i];

    for (size_t i = 0; i < gtg.size(); ++i)
        state.right[i] = beta * state.right[i] + (1.0 - beta) * gtg[i];

    // With the default of 10 this happens at steps 1, 10, 20 and so on. stepsPerBasis must not be
    // 0.
    if (numSteps == 1 || numSteps % settings.stepsPerBasis == 0)
    {
        state.leftBasis = symmetricEigenvectors (state.left, state.leftBasis, m);
        state.rightBasis = symmetricEigenvectors (state.right, state.rightBasis, n);
    }

    // The first moment is kept in the weights' own coordinates and rotated afresh each step, so it
    // stays valid when the basis changes. The second moment is kept in the rotated ones and
    // carried over as it is, which suits a basis that turns only a little at a time.
    for (size_t i = 0; i < g.size(); ++i)
        state.firstMoment[i] = settings.beta1 * state.firstMoment[i] + (1.0 - settings.beta1) * g[i];

    const auto rotate = [&] (const Matrix& x)
    { return multiply (multiply (state.leftBasis, true, x, false, m, m, n), false, state.rightBasis, false, m, n, n); };

    const auto rotatedGradient = rotate (g);
    auto rotatedMoment = rotate (state.firstMoment);

    const auto firstCorrection = 1.0 - std::pow (settings.beta1, static_cast<double> (numSteps));
    const auto secondCorrection = 1.0 - std::pow (settings.beta2, static_cast<double> (numSteps));

    for (size_t i = 0; i < rotatedGradient.size(); ++i)
    {
        state.secondMoment[i] =
            settings.beta2 * state.secondMoment[i] + (1.0 - settings.beta2) * rotatedGradient[i] * rotatedGradient[i];
        rotatedMoment[i] = (rotatedMoment[i] / firstCorrection)
                           / (std::sqrt (state.secondMoment[i] / secondCorrection) + settings.epsilon);
    }

    // The bases are orthonormal, so swapping the transposes undoes the rotation.
    const auto update = multiply (multiply (state.leftBasis, false, rotatedMoment, false, m, m, n), false,
                                  state.rightBasis, true, m, n, n);

    for (size_t i = 0; i < update.size(); ++i)
    {
        const auto index = static_cast<size_t> (block.start) + i;

        // The mask can only be applied here, since each entry in the eigenbasis mixes many
        // weights.
        if (mask[index] != 0.0f)
            weights[index] = static_cast<float> (weights[index]
                                                 - learningRate * (update[i] + settings.weightDecay * weights[index]));
    }
}
} // namespace trainer
