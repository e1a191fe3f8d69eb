// Turns a network in JSON into the enciphered blob that the plug-in embeds.

#include "common/WholeFile.h"
#include "modelpacker/NetworkJson.h"

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

namespace
{
namespace fs = std::filesystem;

/** A hash of the weights: each network gets a keystream of its own, and every build makes the same bytes. */
std::uint64_t nonceFor (const nn::ModelBlobData& network)
{
    std::uint64_t hash = 0xcbf29ce484222325;

    for (const auto weight : network.weights)
        hash = (hash ^ std::bit_cast<std::uint32_t> (weight)) * 0x100000001b3;

    return hash;
}

void pack (const fs::path& source, const fs::path& target)
{
    std::ifstream json (source);

    if (! json)
        throw std::runtime_error ("cannot be read");

    const auto network = tools::readNetworkJson (json);
    tools::writeWhole (target, nn::writeModelBlob (network, nn::makeModelBlobKey(), nonceFor (network)));
}
} // namespace

int main (int argc, char** argv)
{
    if (argc != 3)
    {
        std::cerr << "usage: orv_pack_model <network.json> <output.blob>\n";
        return EXIT_FAILURE;
    }

    try
    {
        pack (argv[1], argv[2]);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& problem)
    {
        std::cerr << argv[1] << ": " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
