#pragma once

#include "nn/model/ModelBlob.h"

#include <iosfwd>

namespace tools
{
/** Reads a network such as

        { "inputs": 1, "hidden": 24, "layers": 2, "sampleRate": 96000, "residual": false, "weights": [ ... ] }

    with the weights as one flat array in blob order. If that makes no sound blob, throws an exception that says why.
*/
nn::ModelBlobData readNetworkJson (std::istream&);
} // namespace tools
