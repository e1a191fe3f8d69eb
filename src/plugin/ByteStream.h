#pragma once

#include <pluginterfaces/base/ibstream.h>

#include <juce_core/juce_core.h>

#include <atomic>

namespace orv::vst3
{
/** A VST3 stream over bytes in memory, which the guard hands to JUCE's component in place of a host's own stream. It
    reads what it holds and grows as it is written, and tells its size. One thread at a time; its reference count may
    change on any thread.
*/
class ByteStream final : public Steinberg::IBStream, public Steinberg::ISizeableStream
{
public:
    /** Made with one reference, which its maker owns, and positioned at the start. */
    explicit ByteStream (juce::MemoryBlock initialBytes = {});

    /** All that it holds, wherever it is positioned. */
    juce::MemoryBlock& getBytes() noexcept { return bytes; }

    // FUnknown
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IBStream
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

    // ISizeableStream
    Steinberg::tresult PLUGIN_API getStreamSize (Steinberg::int64& size) override;
    Steinberg::tresult PLUGIN_API setStreamSize (Steinberg::int64 size) override;

private:
    ~ByteStream();

    Steinberg::int64 size() const noexcept { return static_cast<Steinberg::int64> (bytes.getSize()); }

    juce::MemoryBlock bytes;
    Steinberg::int64 position = 0;
    std::atomic<Steinberg::uint32> references { 1 };
};
} // namespace orv::vst3
