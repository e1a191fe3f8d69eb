#pragma once

#include <cstddef>

namespace test
{
/** Whether this build can count locks. The sanitizers hook the same function, so their builds cannot. */
bool canCountLocks() noexcept;

/** How often this thread has waited for a mutex, or tried to. Using this replaces pthread_mutex_lock for the whole
    executable.
*/
std::size_t mutexLocksSoFar() noexcept;

template <typename Function>
std::size_t countMutexLocks (Function&& function)
{
    const auto before = mutexLocksSoFar();
    function();
    return mutexLocksSoFar() - before;
}
} // namespace test
