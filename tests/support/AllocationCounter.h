#pragma once

#include <cstddef>

namespace test
{
/** How often this thread has called operator new. Using this replaces the operator for the whole executable. */
std::size_t allocationsSoFar() noexcept;

template <typename Function>
std::size_t countAllocations (Function&& function)
{
    const auto before = allocationsSoFar();
    function();
    return allocationsSoFar() - before;
}
} // namespace test
