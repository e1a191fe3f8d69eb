// Packs the files of one or more folders into one enciphered asset container, by file name.

#include "common/WholeFile.h"
#include "nn/model/HexKey.h"
#include "packedassets/ContainerFormat.h"
#include "packedassets/PackWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>

namespace
{
namespace fs = std::filesystem;
using namespace tarvik::packedassets;

constexpr auto usage = "usage: orv_pack_assets --key <64 hexadecimal digits> --output <file> [folder...]\n";

struct Arguments
{
    ContainerKey key;
    fs::path output;
    std::vector<std::string> roots;
};

std::optional<Arguments> parseArguments (int argc, char** argv)
{
    std::optional<ContainerKey> key;
    std::optional<fs::path> output;
    std::vector<std::string> roots;

    for (int i = 1; i < argc; ++i)
    {
        const std::string_view argument = argv[i];

        if (argument == "--key" && i + 1 < argc)
        {
            if (! (key = nn::parseHexKey (argv[++i])))
                return std::nullopt;
        }
        else if (argument == "--output" && i + 1 < argc)
        {
            output = argv[++i];
        }
        else if (argument.starts_with ("--"))
        {
            return std::nullopt;
        }
        else
        {
            roots.emplace_back (argument);
        }
    }

    if (! key || ! output)
        return std::nullopt;

    return Arguments { *key, *output, std::move (roots) };
}

/** The reader serves only the first of two entries with one name, and a name must fit its 16-bit length, so either
    would be a container that quietly lacks a file. Returns what is wrong, naming the files; empty when nothing is.
*/
std::string findProblems (const std::vector<PackInput>& inputs)
{
    std::string problems;

    for (std::size_t i = 0; i < inputs.size(); ++i)
    {
        if (inputs[i].name.size() > format::maxNameLength)
            problems += inputs[i].path + ": the name is longer than 65535 bytes\n";

        // The inputs are sorted by name, so files of one name stand together.
        if (i > 0 && inputs[i].name == inputs[i - 1].name)
            problems += inputs[i - 1].path + " and " + inputs[i].path + " have the same name\n";
    }

    return problems;
}

} // namespace

int main (int argc, char** argv)
{
    const auto arguments = parseArguments (argc, argv);

    if (! arguments)
    {
        std::cerr << usage;
        return EXIT_FAILURE;
    }

    try
    {
        const auto inputs = collectEntries (arguments->roots);

        if (const auto problems = findProblems (inputs); ! problems.empty())
        {
            std::cerr << problems << "orv_pack_assets: nothing written\n";
            return EXIT_FAILURE;
        }

        tools::writeWhole (arguments->output, writePack (inputs, arguments->key));
        return EXIT_SUCCESS;
    }
    catch (const std::exception& problem)
    {
        std::cerr << "orv_pack_assets: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }
}
