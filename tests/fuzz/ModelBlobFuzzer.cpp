// A network's blob, read and built into a model that runs. The input is the blob in plain form (FuzzInputs.h).

#include "FuzzInputs.h"
#include "FuzzSupport.h"

#include "nn/model/ModelBlob.h"
#include "nn/model/ModelFactory.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace
{
void run (nn::ModelHolder& model)
{
    constexpr int numSamples = 64;
    std::array<float, numSamples> input {}, output {};

    for (int i = 0; i < numSamples; ++i)
        input[static_cast<size_t> (i)] = 0.5f * std::sin (0.1f * static_cast<float> (i));

    model.prepare (numSamples, 96000.0);
    model.process (input.data(), output.data(), numSamples);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput (const std::uint8_t* data, std::size_t size)
{
    static const auto key = nn::makeModelBlobKey();

    // Damaged bytes come in through the cipher as they are, and whole blobs in plain form.
    const std::span input (data, size);
    nn::readModelBlob (input, key);

    const auto blob = fuzz::modelBlobFromPlain (input, key);
    const auto read = nn::readModelBlob (blob, key);

    if (! read)
        return 0;

    // The writer makes the same blob of what was read, less what the reader ignores.
    const auto again = nn::readModelBlob (nn::writeModelBlob (*read, key, 1), key);
    const auto bits = [] (float weight) { return std::bit_cast<std::uint32_t> (weight); };
    fuzz::check (again && again->descriptor == read->descriptor
                     && std::ranges::equal (again->weights, read->weights, {}, bits, bits),
                 "what was read writes and reads back the same");

    if (auto model = nn::createLstmModel (read->descriptor, read->weights))
        run (*model);

    return 0;
}
