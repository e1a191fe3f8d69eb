#pragma once

#include <new>
#include <vector>

namespace nn
{
template <typename T>
struct CacheLineAllocator
{
    using value_type = T;
    static constexpr std::align_val_t alignment { 64 };

    T* allocate (std::size_t count) { return static_cast<T*> (::operator new (count * sizeof (T), alignment)); }
    void deallocate (T* memory, std::size_t) noexcept { ::operator delete (memory, alignment); }
    bool operator== (const CacheLineAllocator&) const = default;
};

/** Floats that start on a cache line. A vector load that straddles two lines costs twice as much. */
using AlignedFloats = std::vector<float, CacheLineAllocator<float>>;
} // namespace nn
