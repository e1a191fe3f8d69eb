#include "plugin/SavedStateGate.h"

#include "framework/processor/RestoreVerdict.h"
#include "plugin/ByteStream.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace orv::vst3
{
namespace
{
using namespace Steinberg;

/** How much of a host's stream is asked for at a time. */
constexpr size_t readChunkBytes = 64 * 1024;

/** All that the host's stream holds, from its start; nothing if that is none, more than maxStateBytes or unreadable. */
std::optional<juce::MemoryBlock> readWhole (IBStream& stream)
{
    if (stream.seek (0, IBStream::kIBSeekSet, nullptr) != kResultOk)
        return {};

    juce::MemoryBlock bytes;
    size_t filled = 0;

    // One byte beyond the longest state tells a longer one from one of exactly that length.
    while (filled <= maxStateBytes)
    {
        const auto wanted = std::min (readChunkBytes, maxStateBytes + 1 - filled);
        bytes.ensureSize (filled + wanted);

        int32 got = 0;
        const auto result =
            stream.read (static_cast<char*> (bytes.getData()) + filled, static_cast<int32> (wanted), &got);

        if (got < 0 || static_cast<size_t> (got) > wanted)
            return {};

        filled += static_cast<size_t> (got);

        // Some hosts' streams report their last bytes with a failure, so what such a read gave is kept.
        if (result != kResultOk || got == 0)
            break;
    }

    if (filled == 0 || filled > maxStateBytes)
        return {};

    bytes.setSize (filled);
    return bytes;
}

juce::uint64 int64At (const juce::MemoryBlock& bytes, size_t offset)
{
    return juce::ByteOrder::littleEndianInt64 (static_cast<const char*> (bytes.getData()) + offset);
}

/** Whether JUCE's wrapper, if it finds its trailer at the end, finds all of it within the bytes: the private data's
    size, that many bytes, and the zero before them, with the processor's state still in front.
*/
bool trailerFits (const juce::MemoryBlock& bytes)
{
    const std::string_view all (static_cast<const char*> (bytes.getData()), bytes.getSize());

    if (! all.ends_with (juceTrailerMark))
        return true;

    if (all.size() < juceTrailerBytes)
        return false;

    const auto beforeTrailer = all.size() - juceTrailerBytes;
    const auto privateDataBytes = int64At (bytes, all.size() - juceTrailerMark.size() - sizeof (int64));

    if (privateDataBytes > beforeTrailer)
        return false;

    const auto processorBytes = beforeTrailer - static_cast<size_t> (privateDataBytes);
    return int64At (bytes, processorBytes) == 0;
}

/** Hands the bytes to the stream, which may take them a few at a time. False if it fails or stops taking them. */
bool writeAll (juce::MemoryBlock& bytes, IBStream& stream)
{
    auto* next = static_cast<char*> (bytes.getData());

    for (auto left = bytes.getSize(); left > 0;)
    {
        const auto offered = static_cast<int32> (std::min (left, size_t { std::numeric_limits<int32>::max() }));
        int32 taken = 0;

        if (stream.write (next, offered, &taken) != kResultOk || taken <= 0 || taken > offered)
            return false;

        next += taken;
        left -= static_cast<size_t> (taken);
    }

    return true;
}
} // namespace

tresult setStateThroughGate (Vst::IComponent& juceComponent, IBStream* hostStream)
{
    if (hostStream == nullptr)
        return kResultFalse;

    auto bytes = readWhole (*hostStream);

    if (! bytes.has_value() || ! trailerFits (*bytes))
        return kResultFalse;

    const IPtr<ByteStream> checked (new ByteStream (std::move (*bytes)), false);
    const tarvik::RestoreVerdict verdict;
    const auto result = juceComponent.setState (checked);

    return result == kResultOk && verdict.wasTaken() ? kResultOk : kResultFalse;
}

tresult getStateThroughGate (Vst::IComponent& juceComponent, IBStream* hostStream)
{
    if (hostStream == nullptr)
        return kResultFalse;

    const IPtr<ByteStream> written (new ByteStream(), false);

    if (juceComponent.getState (written) != kResultOk)
        return kResultFalse;

    return writeAll (written->getBytes(), *hostStream) ? kResultOk : kResultFalse;
}
} // namespace orv::vst3
