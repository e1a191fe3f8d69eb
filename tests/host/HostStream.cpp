/*
 * Keeps a byte string and one position that reads, writes and seeks share, and bends the results
 * as the Behaviour given at construction says. Reads and writes report success even when they move
 * fewer bytes than asked, or none, so a caller has to look at the count. A seek may go past the
 * end: a read there gives nothing unless the stream is endless, and a write fills the gap with
 * zeros.
 */
#include "host/HostStream.h"

#include <algorithm>
#include <cstring>

namespace test
{
using namespace Steinberg;

HostStream::HostStream (std::string initialBytes) : HostStream (std::move (initialBytes), Behaviour {}) {}

HostStream::HostStream (std::string initialBytes, Behaviour streamBehaviour)
    : content (std::move (initialBytes)),
      behaviour (streamBehaviour)
{
}

tresult PLUGIN_API HostStream::queryInterface (const TUID interfaceId, void** object)
{
    *object = nullptr;

    // Both bases derive from FUnknown, so the cast names one of them, which keeps a single pointer
    // for the object's identity.
    if (FUnknownPrivate::iidEqual (interfaceId, FUnknown::iid)
        || FUnknownPrivate::iidEqual (interfaceId, IBStream::iid))
        *object = static_cast<IBStream*> (this);
    else if (behaviour.tellsItsSize && FUnknownPrivate::iidEqual (interfaceId, ISizeableStream::iid))
        *object = static_cast<ISizeableStream*> (this);
    else
        return kNoInterface;

    return kResultOk;
}

tresult PLUGIN_API HostStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    auto count = static_cast<size_t> (std::clamp (numBytes, 0, behaviour.maxBytesPerCall));

    // The inner min keeps the subtraction from wrapping when the position is past the end. With 10
    // bytes and position 8, a request for 4 gives 2.
    if (behaviour.endless)
        std::memset (buffer, 0, count);
    else
        count = std::min (count, content.size() - std::min (position, content.size()));

    // An endless read has zeroed the buffer by now; the bytes that are left go over its start.
    if (position < content.size())
        std::memcpy (buffer, content.data() + position, std::min (count, content.size() - position));

    position += count;
    totalRead += count;

    if (numBytesRead != nullptr)
        *numBytesRead = static_cast<int32> (count);

    return kResultOk;
}

tresult PLUGIN_API HostStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    // At or past the capacity the room is 0. With capacity 10 and position 8, a write of 4 takes
    // 2.
    const auto room = behaviour.capacity - std::min (behaviour.capacity, position);
    const auto count = std::min ({ static_cast<size_t> (std::clamp (numBytes, 0, behaviour.maxBytesPerCall)), room });

    if (position + count > content.size())
        content.resize (position + count);

    std::memcpy (content.data() + position, buffer, count);
    position += count;

    if (numBytesWritten != nullptr)
        *numBytesWritten = static_cast<int32> (count);

    return kResultOk;
}

tresult PLUGIN_API HostStream::seek (int64 offset, int32 mode, int64* result)
{
    const auto origin = mode == kIBSeekSet   ? 0
                        : mode == kIBSeekCur ? static_cast<int64> (position)
                                             : static_cast<int64> (content.size());

    if (origin + offset < 0)
        return kInvalidArgument;

    position = static_cast<size_t> (origin + offset);

    if (result != nullptr)
        *result = static_cast<int64> (position);

    return kResultOk;
}

tresult PLUGIN_API HostStream::tell (int64* where)
{
    *where = static_cast<int64> (position);
    return kResultOk;
}

tresult PLUGIN_API HostStream::getStreamSize (int64& size)
{
    size = behaviour.endless ? std::numeric_limits<int64>::max() : static_cast<int64> (content.size());
    return kResultOk;
}

tresult PLUGIN_API HostStream::setStreamSize (int64 size)
{
    content.resize (static_cast<size_t> (size));
    return kResultOk;
}
} // namespace test
