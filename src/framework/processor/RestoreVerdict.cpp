#include "framework/processor/RestoreVerdict.h"

namespace tarvik
{
namespace
{
thread_local RestoreVerdict* innermost = nullptr;
} // namespace

RestoreVerdict::RestoreVerdict() noexcept : outer (innermost)
{
    innermost = this;
}

RestoreVerdict::~RestoreVerdict()
{
    innermost = outer;
}

void RestoreVerdict::report (bool taken) noexcept
{
    if (innermost == nullptr)
        return;

    // One refusal among several restores stands: the caller cannot tell which of them it was.
    if (innermost->heard != Heard::refused)
        innermost->heard = taken ? Heard::taken : Heard::refused;
}
} // namespace tarvik
