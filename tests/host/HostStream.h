#pragma once

#include <pluginterfaces/base/ibstream.h>

#include <limits>
#include <string>

namespace test
{
/** A host's stream of bytes in memory, for a plug-in's state, which can be made to behave as badly as some hosts'
    streams do: tell no size, hand out or take only a few bytes at a time, stop taking bytes, or never end. It lives on
    the stack, so its reference count changes nothing. One thread.
*/
class HostStream final : public Steinberg::IBStream, public Steinberg::ISizeableStream
{
public:
    struct Behaviour
    {
        bool tellsItsSize = true;
        int maxBytesPerCall = std::numeric_limits<int>::max();

        /** Writes beyond this many bytes take nothing. */
        size_t capacity = std::numeric_limits<size_t>::max();

        /** Reads never reach an end: past the bytes, every read gives as many zeros as it asks for. */
        bool endless = false;
    };

    explicit HostStream (std::string initialBytes = {});
    HostStream (std::string initialBytes, Behaviour);

    const std::string& bytes() const noexcept { return content; }

    /** How many bytes have been read from it altogether. */
    size_t bytesRead() const noexcept { return totalRead; }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Steinberg::tresult PLUGIN_API read (void* buffer,
                                        Steinberg::int32 numBytes,
                                        Steinberg::int32* numBytesRead) override;
    Steinberg::tresult PLUGIN_API write (void* buffer,
                                         Steinberg::int32 numBytes,
                                         Steinberg::int32* numBytesWritten) override;
    Steinberg::tresult PLUGIN_API seek (Steinberg::int64 offset,
                                        Steinberg::int32 mode,
                                        Steinberg::int64* result) override;
    Steinberg::tresult PLUGIN_API tell (Steinberg::int64* where) override;

    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

private:
    std::string content;
    const Behaviour behaviour;
    size_t position = 0, totalRead = 0;
};
} // namespace test
