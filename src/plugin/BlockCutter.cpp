/*
 * Splits one process call into consecutive shorter ones. fits() has to accept a block first,
 * because the cutting fills fixed arrays without checking their bounds. For each piece, play()
 * copies the block's ProcessData, swaps in shifted channel pointers, the piece's parameter changes
 * and a context moved on by advance(), and calls the processor. Those lists, changes and context
 * are members that the next piece overwrites, so what a piece points to holds only during its own
 * call.
 */
#include "plugin/BlockCutter.h"

#include <algorithm>
#include <cmath>

namespace orv::vst3
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;

bool sideFits (const AudioBusBuffers* buses, int32 numBuses) noexcept
{
    // A null list fits whatever its count, since cut() returns null for it before it looks at the
    // count.
    if (buses == nullptr || numBuses <= 0)
        return true;

    return numBuses <= BlockCutter::maxBuses
           && std::all_of (buses, buses + numBuses,
                           [] (const auto& bus) { return bus.numChannels <= BlockCutter::maxChannelsPerBus; });
}

/** The host's channel list moved on by firstSample, leaving missing channels missing. */
template <typename Sample, size_t capacity>
Sample** cutChannels (Sample* const* host, int32 numChannels, int32 firstSample, std::array<Sample*, capacity>& piece)
{
    if (host == nullptr)
        return nullptr;

    // A negative count is raised to 0 first, as the cast to size_t would make it huge.
    for (size_t channel = 0; channel < static_cast<size_t> (std::max (numChannels, int32 { 0 })); ++channel)
        piece[channel] = host[channel] != nullptr ? host[channel] + firstSample : nullptr;

    return piece.data();
}
} // namespace

bool BlockCutter::fits (const ProcessData& block) noexcept
{
    const auto changesFit = block.inputParameterChanges == nullptr
                            || block.inputParameterChanges->getParameterCount() <= PieceParameterChanges::maxParameters;

    return changesFit && sideFits (block.inputs, block.numInputs) && sideFits (block.outputs, block.numOutputs);
}

AudioBusBuffers* BlockCutter::Side::cut (const AudioBusBuffers* hostBuses,
                                         int32 numBuses,
                                         int32 firstSample,
                                         int32 symbolicSampleSize) noexcept
{
    if (hostBuses == nullptr)
        return nullptr;

    for (size_t i = 0; i < static_cast<size_t> (std::max (numBuses, int32 { 0 })); ++i)
    {
        const auto& host = hostBuses[i];
        auto& piece = buses[i];
        piece.numChannels = host.numChannels;
        piece.silenceFlags = host.silenceFlags;

        // The two pointers share a union, so just the one that matches the block's sample size is
        // set.
        if (symbolicSampleSize == kSample64)
            piece.channelBuffers64 = cutChannels (host.channelBuffers64, host.numChannels, firstSample, channels64[i]);
        else
            piece.channelBuffers32 = cutChannels (host.channelBuffers32, host.numChannels, firstSample, channels32[i]);
    }

    return buses.data();
}

tresult BlockCutter::play (const ProcessData& block,
                           int32 pieceSize,
                           int32 symbolicSampleSize,
                           IAudioProcessor& processor) noexcept
{
    // A block of 1000 samples in pieces of 512 is played as 512 from sample 0 and 488 from sample
    // 512. pieceSize must be above 0, or firstSample would never move on.
    for (int32 firstSample = 0; firstSample < block.numSamples; firstSample += pieceSize)
    {
        auto piece = block;
        piece.numSamples = std::min (pieceSize, block.numSamples - firstSample);
        piece.inputs = inputs.cut (block.inputs, block.numInputs, firstSample, symbolicSampleSize);
        piece.outputs = outputs.cut (block.outputs, block.numOutputs, firstSample, symbolicSampleSize);

        if (block.inputParameterChanges != nullptr)
        {
            changes.show (*block.inputParameterChanges, firstSample, piece.numSamples, block.numSamples);
            piece.inputParameterChanges = &changes;
        }

        if (firstSample > 0)
        {
            piece.inputEvents = nullptr;
            piece.outputEvents = nullptr;
        }

        // With 1000 samples in pieces of 512, the first piece ends at 512 and gets null; the
        // second ends at 1000 and keeps the host's list.
        if (firstSample + piece.numSamples < block.numSamples)
            piece.outputParameterChanges = nullptr;

        if (block.processContext != nullptr)
        {
            // Worked out from the block's own context each time, not from the previous piece's, so
            // rounding does not build up.
            context = advance (*block.processContext, firstSample);
            piece.processContext = &context;
        }

        if (const auto result = processor.process (piece); result != kResultOk)
            return result;
    }

    return kResultOk;
}

ProcessContext advance (const ProcessContext& start, int32 samples) noexcept
{
    auto context = start;
    const auto has = [&start] (uint32 flag) { return (start.state & flag) != 0; };
    // Without a positive sample rate no time passes: the clock and the musical position stay,
    // while the sample counts still move.
    const auto seconds = start.sampleRate > 0.0 ? samples / start.sampleRate : 0.0;

    // A stopped transport stays where it is; the continuous time and the clock run on regardless.
    if (has (ProcessContext::kContTimeValid))
        context.continousTimeSamples += samples;

    // In nanoseconds: 512 samples at 48000 Hz add 10666667.
    if (has (ProcessContext::kSystemTimeValid))
        context.systemTime += static_cast<int64> (std::llround (seconds * 1.0e9));

    if (! has (ProcessContext::kPlaying))
        return context;

    context.projectTimeSamples += samples;

    if (has (ProcessContext::kProjectTimeMusicValid) && has (ProcessContext::kTempoValid))
    {
        // Tempo is in quarter notes a minute: 24000 samples at 48000 Hz last 0.5 s, which at 120
        // is one quarter note.
        context.projectTimeMusic += seconds * start.tempo / 60.0;

        if (has (ProcessContext::kBarPositionValid) && has (ProcessContext::kTimeSigValid) && start.timeSigNumerator > 0
            && start.timeSigDenominator > 0)
        {
            // In quarter notes, as the positions are.
            const auto barLength = 4.0 * start.timeSigNumerator / start.timeSigDenominator;
            // Whole bars since the bar that the block started in. In 4/4 a bar is 4 long, so with
            // a bar start of 8 and a position now at 12.5, one bar has begun and the bar start
            // becomes 12.
            const auto barsBegun = std::floor ((context.projectTimeMusic - start.barPositionMusic) / barLength);

            // A position still in the first bar, or before its start, leaves the bar start alone.
            if (std::isfinite (barsBegun) && barsBegun > 0.0)
                context.barPositionMusic += barsBegun * barLength;
        }
    }

    return context;
}
} // namespace orv::vst3
