#pragma once

#include "plugin/PieceParameterChanges.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstprocesscontext.h>

#include <array>

namespace orv::vst3
{
/** Plays a block that is longer than the processor was prepared for as pieces no longer than that, each a ProcessData
    over its share of the host's channel buffers, with the process context moved on to the piece's first sample.

    Each piece carries the parameter changes that fall within it, with offsets from its own start, through
    PieceParameterChanges: JUCE's wrapper applies each parameter's last change at the start of the block it comes
    with, so the block sounds as blocks of the pieces' sizes with their own changes would. The first piece carries the
    events, whose offsets stay relative to the block's start; the plug-in takes MIDI and ignores it. The last piece
    carries the output parameter changes, which the wrapper fills with whatever changed over all of them. Everything
    else is the block's own.

    The pieces point into the host's buffers; no sample is copied. Their bus and channel lists are held here, made with
    the object, so playing a block allocates nothing. Audio thread only.
*/
class BlockCutter
{
public:
    /** The most buses each way, and channels in each, that a block may have to be cut up. */
    static constexpr int maxBuses = 16;
    static constexpr int maxChannelsPerBus = 32;

    /** True if each side of the block has at most maxBuses buses of at most maxChannelsPerBus channels, and it changes
        at most PieceParameterChanges::maxParameters parameters.
    */
    static bool fits (const Steinberg::Vst::ProcessData&) noexcept;

    /** Passes the block to the processor in pieces of pieceSize samples and fewer. The block must fit(); its samples
        are symbolicSampleSize wide, as the processor was set up for. Stops at the first piece that fails, with its
       result.
    */
    Steinberg::tresult play (const Steinberg::Vst::ProcessData& block,
                             Steinberg::int32 pieceSize,
                             Steinberg::int32 symbolicSampleSize,
                             Steinberg::Vst::IAudioProcessor& processor) noexcept;

private:
    /** One side's buses, and their channel lists at either sample size. */
    struct Side
    {
        std::array<Steinberg::Vst::AudioBusBuffers, maxBuses> buses;
        std::array<std::array<Steinberg::Vst::Sample32*, maxChannelsPerBus>, maxBuses> channels32 {};
        std::array<std::array<Steinberg::Vst::Sample64*, maxChannelsPerBus>, maxBuses> channels64 {};

        Steinberg::Vst::AudioBusBuffers* cut (const Steinberg::Vst::AudioBusBuffers* hostBuses,
                                              Steinberg::int32 numBuses,
                                              Steinberg::int32 firstSample,
                                              Steinberg::int32 symbolicSampleSize) noexcept;
    };

    Side inputs, outputs;
    PieceParameterChanges changes;
    Steinberg::Vst::ProcessContext context {};
};

/** The context as it stands a number of samples into the block that it came with. */
Steinberg::Vst::ProcessContext advance (const Steinberg::Vst::ProcessContext&, Steinberg::int32 samples) noexcept;
} // namespace orv::vst3
