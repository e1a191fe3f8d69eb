/*
 * Keeps a stream's bytes in memory behind the plug-in interfaces for reading, writing, seeking and
 * resizing. Those calls share one position, and each that moves it leaves it between 0 and the
 * size. Writing and resizing hold the size to what an int32 can count. The object's life is ruled
 * by its reference count, and the release() that brings it to 0 deletes it.
 */
#include "plugin/ByteStream.h"

#include <limits>

namespace orv::vst3
{
namespace
{
using namespace Steinberg;

bool is (const TUID asked, const FUID& known)
{
    return FUnknownPrivate::iidEqual (asked, known);
}

/** What any stream's size is kept to, so that every count of bytes in it fits the interface's own counts. */
constexpr int64 largestSize = std::numeric_limits<int32>::max();
} // namespace

ByteStream::ByteStream (juce::MemoryBlock initialBytes) : bytes (std::move (initialBytes)) {}

ByteStream::~ByteStream() = default;

tresult PLUGIN_API ByteStream::queryInterface (const TUID interfaceId, void** object)
{
    if (object == nullptr)
        return kInvalidArgument;

    *object = nullptr;

    // Both interfaces derive from FUnknown, so a request for that one is answered through IBStream
    // each time and gives the same pointer.
    if (is (interfaceId, FUnknown::iid) || is (interfaceId, IBStream::iid))
        *object = static_cast<IBStream*> (this);
    else if (is (interfaceId, ISizeableStream::iid))
        *object = static_cast<ISizeableStream*> (this);
    else
        return kNoInterface;

    addRef();
    return kResultOk;
}

uint32 PLUGIN_API ByteStream::addRef()
{
    return ++references;
}

uint32 PLUGIN_API ByteStream::release()
{
    // Kept in a local, because the member is gone once the object is deleted.
    const auto left = --references;

    if (left == 0)
        delete this;

    return left;
}

tresult PLUGIN_API ByteStream::read (void* buffer, int32 numBytes, int32* numBytesRead)
{
    if (numBytesRead != nullptr)
        *numBytesRead = 0;

    if (numBytes < 0 || (buffer == nullptr && numBytes > 0))
        return kInvalidArgument;

    // Running short is no failure: at position 8 of 10 bytes, a read of 5 gives 2, and a read at
    // the end gives 0.
    const auto count = std::min (int64 { numBytes }, size() - position);

    if (count > 0)
        bytes.copyTo (buffer, static_cast<int> (position), static_cast<size_t> (count));

    position += count;

    if (numBytesRead != nullptr)
        *numBytesRead = static_cast<int32> (count);

    return kResultOk;
}

tresult PLUGIN_API ByteStream::write (void* buffer, int32 numBytes, int32* numBytesWritten)
{
    if (numBytesWritten != nullptr)
        *numBytesWritten = 0;

    // A write that would end beyond largestSize is refused whole, with the bytes and the position
    // as they were.
    if (numBytes < 0 || (buffer == nullptr && numBytes > 0) || numBytes > largestSize - position)
        return kInvalidArgument;

    const auto end = position + numBytes;

    // Writing 5 bytes at position 8 of 10 grows the stream to 13; a write that ends inside it
    // keeps the size and the bytes after it.
    if (end > size())
        bytes.setSize (static_cast<size_t> (end));

    bytes.copyFrom (buffer, static_cast<int> (position), static_cast<size_t> (numBytes));
    position = end;

    if (numBytesWritten != nullptr)
        *numBytesWritten = numBytes;

    return kResultOk;
}

tresult PLUGIN_API ByteStream::seek (int64 offset, int32 mode, int64* result)
{
    // An unknown mode gets the end as its origin here, but the check below turns it away.
    const auto origin = mode == kIBSeekSet ? int64 { 0 } : mode == kIBSeekCur ? position : size();

    // Beyond the end there is nothing to read, and a write there would leave a gap.
    if ((mode != kIBSeekSet && mode != kIBSeekCur && mode != kIBSeekEnd) || offset < -origin
        || offset > size() - origin)
        return kInvalidArgument;

    position = origin + offset;

    if (result != nullptr)
        *result = position;

    return kResultOk;
}

tresult PLUGIN_API ByteStream::tell (int64* where)
{
    if (where == nullptr)
        return kInvalidArgument;

    *where = position;
    return kResultOk;
}

tresult PLUGIN_API ByteStream::getStreamSize (int64& streamSize)
{
    streamSize = size();
    return kResultOk;
}

tresult PLUGIN_API ByteStream::setStreamSize (int64 newSize)
{
    if (newSize < 0 || newSize > largestSize)
        return kInvalidArgument;

    // The added bytes are set to zero when the stream grows.
    bytes.setSize (static_cast<size_t> (newSize), true);
    // After shrinking, a position beyond the end would make the count in read() negative.
    position = std::min (position, newSize);
    return kResultOk;
}
} // namespace orv::vst3
