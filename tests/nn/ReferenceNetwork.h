#pragma once

#include "nn/model/CpuLevel.h"
#include "nn/model/ModelDescriptor.h"

#include <span>
#include <vector>

namespace test
{
/** A network as plain scalar loops that read the weights in blob order, one gate and one sample at a time. It shares
    no code with the library, and rounds as the given build is meant to, so the two must agree to the bit.
*/
class ReferenceNetwork
{
public:
    ReferenceNetwork (const nn::ModelDescriptor&,
                      std::vector<float> weightsInBlobOrder,
                      nn::CpuLevel build,
                      bool precise);

    /** The head's output, with neither DC blocker nor residual. */
    float step (std::vector<float> frame);

    std::vector<float> h, c;

private:
    void stepLayer (std::size_t layer, std::vector<float> values);
    bool isFusedUnit (std::size_t unit) const;
    float tanhOf (float x, std::size_t unit) const;
    float sigmoidOf (float x, std::size_t unit) const;

    std::vector<float> weights;
    std::vector<std::size_t> layerStarts;
    std::size_t hidden;
    nn::CpuLevel build;
    bool precise;
};
} // namespace test
