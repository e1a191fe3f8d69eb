/*
 * Settles on one random seed for the whole process and prints it.
 */
#include "support/RandomSeed.h"

#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

namespace test
{
std::uint64_t randomSeed()
{
    // A static local is initialised once even if several threads arrive together, so they all get
    // the same seed.
    static const auto seed = []
    {
        const auto* const given = std::getenv ("ORV_TEST_SEED");
        const auto chosen = given != nullptr ? std::stoull (given) : std::random_device()();
        std::cout << "Random seed " << chosen << " (ORV_TEST_SEED=" << chosen << " replays it)" << std::endl;
        return chosen;
    }();

    return seed;
}
} // namespace test
