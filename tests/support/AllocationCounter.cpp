/*
 * Replaces the global operator new and delete so that tests can count allocations per thread. Each
 * replaced form of new passes its return address to one allocating function, which raises the
 * thread's count and, if that address lies in the watched range, a second tally of calls and
 * bytes. The counts belong to the calling thread, while the range is shared by the whole process.
 */
#include "support/AllocationCounter.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace
{
// Thread-local, so counting needs no lock and work on other threads cannot disturb a measurement.
thread_local std::size_t allocations = 0;
thread_local test::AllocationTally watched;
// Half-open: begin counts, end does not. While both are 0 no address can match, so nothing is
// tallied until a range is set.
std::atomic<std::uintptr_t> watchedBegin { 0 }, watchedEnd { 0 };

// The caller is handed in because a return address taken here would lie in the operator, not in
// the code that called it. Failed requests are counted too, as the counts go up before the memory
// is asked for.
void* allocate (std::size_t size, std::size_t alignment, const void* caller) noexcept
{
    ++allocations;

    if (const auto c = reinterpret_cast<std::uintptr_t> (caller); c >= watchedBegin && c < watchedEnd)
    {
        ++watched.count;
        watched.bytes += size;
    }

    void* memory = nullptr;
    // posix_memalign wants a power of two that is a multiple of a pointer's size. The plain forms
    // pass 1, which is raised to the alignment that operator new owes every fundamental type.
    return posix_memalign (&memory, std::max (alignment, alignof (std::max_align_t)), size) == 0 ? memory : nullptr;
}

// For the throwing forms, which may not return null. The nothrow forms hand the null on instead.
void* orThrow (void* memory)
{
    return memory != nullptr ? memory : throw std::bad_alloc();
}
} // namespace

std::size_t test::allocationsSoFar() noexcept
{
    return allocations;
}

void test::watchCallersIn (const void* begin, const void* end) noexcept
{
    watchedBegin = reinterpret_cast<std::uintptr_t> (begin);
    watchedEnd = reinterpret_cast<std::uintptr_t> (end);
}

test::AllocationTally test::watchedAllocationsSoFar() noexcept
{
    return watched;
}

// The caller is where the operator returns to: the code that asked for the memory, unless a library function did.
// The array forms are replaced too, or their caller would be the library's own forwarding to the plain ones.
#define ORV_CALLER __builtin_return_address (0)

// clang-format off
void* operator new (std::size_t size) { return orThrow (allocate (size, 1, ORV_CALLER)); }
void* operator new (std::size_t size, std::align_val_t to) { return orThrow (allocate (size, std::size_t (to), ORV_CALLER)); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size, 1, ORV_CALLER); }
void* operator new[] (std::size_t size) { return orThrow (allocate (size, 1, ORV_CALLER)); }
void* operator new[] (std::size_t size, std::align_val_t to) { return orThrow (allocate (size, std::size_t (to), ORV_CALLER)); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return allocate (size, 1, ORV_CALLER); }

// Memory from posix_memalign goes back through free whatever its alignment, so every form ignores
// the size and alignment it is given.
void operator delete (void* memory) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }
void operator delete[] (void* memory) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::size_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::align_val_t) noexcept { std::free (memory); }
void operator delete[] (void* memory, std::size_t, std::align_val_t) noexcept { std::free (memory); }
// clang-format on
