#pragma once

#include <span>
#include <vector>

namespace trainer
{
/** A block of the weights that the optimiser treats as one: a matrix of rows × columns, or (with one row) a vector. */
struct WeightBlock
{
    int start = 0, rows = 1, columns = 0;
    bool asMatrix = false; ///< Preconditioned in the eigenbasis of its gradient, rather than element by element.
};

/** Adam, run for each matrix in the eigenbasis of its gradient's two covariances (which are followed with a slow
    average and re-diagonalised every few steps), and element by element for everything else. Decoupled weight decay
    on the matrices. Weights whose mask entry is 0 never move.

    In the eigenbasis the matrix's second moments are nearly uncorrelated, which plain Adam assumes and a recurrent
    network's weights are far from. One thread.
*/
class Optimiser
{
public:
    struct Settings
    {
        double beta1 = 0.9, beta2 = 0.999, covarianceBeta = 0.95, epsilon = 1.0e-8, weightDecay = 0.01;
        int stepsPerBasis = 10;
        bool useEigenbasis = true;
    };

    Optimiser (std::vector<WeightBlock>, std::vector<float> mask, Settings);

    void step (std::span<float> weights, std::span<const float> gradient, double learningRate);

private:
    struct MatrixState
    {
        std::vector<double> left, right, leftBasis, rightBasis, firstMoment, secondMoment;
    };

    void stepMatrix (const WeightBlock&,
                     MatrixState&,
                     std::span<float> weights,
                     std::span<const float> gradient,
                     double learningRate);
    void
    stepElements (const WeightBlock&, std::span<float> weights, std::span<const float> gradient, double learningRate);

    std::vector<WeightBlock> blocks;
    std::vector<float> mask;
    Settings settings;
    std::vector<MatrixState> matrices;
    std::vector<double> firstMoment, secondMoment;
    long long numSteps = 0;
};

/** The eigenvectors of a symmetric n × n matrix, as the columns of the result, by Jacobi rotations that start from
    the orthonormal columns of guess. */
std::vector<double> symmetricEigenvectors (const std::vector<double>& matrix, const std::vector<double>& guess, int n);
} // namespace trainer
