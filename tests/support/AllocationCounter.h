#pragma once

#include <cstddef>

namespace test
{
/** How often this thread has called operator new. Using this replaces the operator for the whole executable. */
std::size_t allocationsSoFar() noexcept;

/** What this thread has allocated through operator new in calls from the code that watchCallersIn() names. */
struct AllocationTally
{
    std::size_t count = 0;
    std::size_t bytes = 0;
};

/** Has the counter also keep a tally of the allocations that code between the two addresses calls for: the code of
    one loaded module, for example. For the whole process, from then on.
*/
void watchCallersIn (const void* begin, const void* end) noexcept;

AllocationTally watchedAllocationsSoFar() noexcept;

template <typename Function>
std::size_t countAllocations (Function&& function)
{
    const auto before = allocationsSoFar();
    function();
    return allocationsSoFar() - before;
}
} // namespace test
