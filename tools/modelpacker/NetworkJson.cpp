/*
 * Turns a JSON object into a descriptor and a flat list of weights, checking each member before it
 * is converted. The shape is read first, because it decides how many weights the array must hold.
 * A failed check throws through require(), while malformed JSON throws from the parser itself.
 */
#include "modelpacker/NetworkJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace tools
{
namespace
{
using Json = nlohmann::json;

void require (bool condition, const std::string& complaint)
{
    if (! condition)
        throw std::runtime_error (complaint);
}

const Json& member (const Json& network, const std::string& name)
{
    // This must come before the lookup, as the const operator[] of nlohmann::json is undefined for
    // an absent key. contains() is also false when the document is not an object, such as a bare
    // array.
    require (network.contains (name), '"' + name + "\" is missing");
    return network[name];
}

int readSize (const Json& network, const std::string& name, int limit)
{
    const auto& value = member (network, name);
    // The type is tested first, so a text or 24.0 is refused before the comparisons count. The
    // range is tested on the JSON value, so a huge number cannot wrap into range in get<int>().
    require (value.is_number_integer() && value >= 1 && value <= limit,
             '"' + name + "\" must be a whole number from 1 to " + std::to_string (limit));
    return value.get<int>();
}

nn::ModelDescriptor readDescriptor (const Json& network)
{
    const auto& sampleRate = member (network, "sampleRate");
    const auto& residual = member (network, "residual");
    require (sampleRate.is_number() && sampleRate > 0, "\"sampleRate\" must be a positive number");
    require (residual.is_boolean(), "\"residual\" must be true or false");

    return { .inputs = readSize (network, "inputs", nn::ModelDescriptor::maxInputs),
             .hidden = readSize (network, "hidden", nn::ModelBlobData::maxHidden),
             .layers = readSize (network, "layers", nn::ModelBlobData::maxLayers),
             .sampleRate = sampleRate.get<double>(),
             .residual = residual.get<bool>() };
}

std::vector<float> readWeights (const Json& network, const nn::ModelDescriptor& shape)
{
    const auto& values = member (network, "weights");
    const auto expected = nn::expectedWeightCount (shape.inputs, shape.hidden, shape.layers);
    require (values.is_array(), "\"weights\" must be an array");
    require (values.size() == expected,
             "this shape takes " + std::to_string (expected) + " weights, not " + std::to_string (values.size()));

    std::vector<float> weights;

    // JSON has no NaN or infinity. Writers put null or a text in their place, and a double may be too large.
    for (const auto& value : values)
    {
        // The magnitude is compared as a double, before the narrowing: 1e39 is a fine double but
        // exceeds the largest float, about 3.4e38. The weight joins the list only afterwards, so
        // weights.size() in the message is its index from 0.
        require (value.is_number() && std::abs (value.get<double>()) <= std::numeric_limits<float>::max(),
                 "weight " + std::to_string (weights.size()) + " is not a finite single-precision number");
        weights.push_back (value.get<float>());
    }

    return weights;
}
} // namespace

nn::ModelBlobData readNetworkJson (std::istream& stream)
{
    const auto network = Json::parse (stream);

    nn::ModelBlobData data;
    data.descriptor = readDescriptor (network);
    data.weights = readWeights (network, data.descriptor);
    return data;
}
} // namespace tools
