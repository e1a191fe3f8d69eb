#pragma once

#include <cstdint>

namespace test
{
/** The seed of a test that plays dice: ORV_TEST_SEED when that is set, to replay a run, or else a new one. It is
    printed the first time it is asked for, so that a failure can be replayed. Any thread.
*/
std::uint64_t randomSeed();
} // namespace test
