#include "support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace
{
thread_local std::size_t allocations = 0;

void* allocate (std::size_t size, std::size_t alignment) noexcept
{
    ++allocations;
    void* memory = nullptr;
    return posix_memalign (&memory, std::max (alignment, alignof (std::max_align_t)), size) == 0 ? memory : nullptr;
}

void* orThrow (void* memory)
{
    return memory != nullptr ? memory : throw std::bad_alloc();
}
} // namespace

std::size_t test::allocationsSoFar() noexcept
{
    return allocations;
}

// clang-format off
void* operator new (std::size_t size) { return orThrow (allocate (size, 1)); }
void* operator new (std::size_t size, std::align_val_t to) { return orThrow (allocate (size, std::size_t (to))); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size, 1); }

void operator delete (void* memory) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }
// clang-format on
