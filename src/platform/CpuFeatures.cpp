#include "platform/CpuFeatures.h"

#include <cpuid.h>
#include <immintrin.h>

namespace platform
{
namespace
{
constexpr std::uint64_t sseAndAvxState = 0b0000'0110;
constexpr std::uint64_t avx512State = 0b1110'0000;

constexpr bool hasAll (std::uint64_t word, std::uint64_t bits) noexcept
{
    return (word & bits) == bits;
}

[[gnu::target ("xsave")]] std::uint64_t readXcr0() noexcept
{
    return static_cast<std::uint64_t> (_xgetbv (0));
}

CpuRegisters readCpuRegisters() noexcept
{
    CpuRegisters registers;
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;

    // Both queries fail for a leaf beyond the highest that the processor has.
    if (__get_cpuid (1, &eax, &ebx, &ecx, &edx) != 0)
        registers.leaf1Ecx = ecx;

    if (__get_cpuid_count (7, 0, &eax, &ebx, &ecx, &edx) != 0)
        registers.leaf7Ebx = ebx;

    // XGETBV traps unless the operating system has enabled it.
    if (hasAll (registers.leaf1Ecx, bit_OSXSAVE))
        registers.xcr0 = readXcr0();

    return registers;
}
} // namespace

CpuFeatures decodeCpuFeatures (const CpuRegisters& registers) noexcept
{
    const auto [leaf1Ecx, leaf7Ebx, xcr0] = registers;
    const auto avx = hasAll (leaf1Ecx, bit_OSXSAVE | bit_AVX) && hasAll (xcr0, sseAndAvxState);

    return {
        .sse42 = hasAll (leaf1Ecx, bit_SSE4_2),
        .avx = avx,
        .avx2AndFma = avx && hasAll (leaf7Ebx, bit_AVX2) && hasAll (leaf1Ecx, bit_FMA),
        .avx512 = avx && hasAll (leaf7Ebx, bit_AVX512F | bit_AVX512DQ | bit_AVX512VL) && hasAll (xcr0, avx512State),
    };
}

CpuFeatures detectCpuFeatures() noexcept
{
    return decodeCpuFeatures (readCpuRegisters());
}
} // namespace platform
