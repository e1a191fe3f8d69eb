#pragma once

#include <cstdint>

namespace platform
{
/** The vector instructions that can be used: the processor has them, and the operating system saves their registers. */
struct CpuFeatures
{
    bool sse42 = false;
    bool avx = false;
    bool avx2AndFma = false;
    bool avx512 = false; ///< Foundation, DQ and VL.

    bool operator== (const CpuFeatures&) const = default;
};

/** What the processor says about itself. A register that it cannot be asked for stays 0. */
struct CpuRegisters
{
    std::uint32_t leaf1Ecx = 0;
    std::uint32_t leaf7Ebx = 0;
    std::uint64_t xcr0 = 0;
};

CpuFeatures decodeCpuFeatures (const CpuRegisters&) noexcept;

/** Asks the processor. Any thread. */
CpuFeatures detectCpuFeatures() noexcept;
} // namespace platform
