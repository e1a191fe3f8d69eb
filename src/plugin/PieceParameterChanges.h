#pragma once

#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <array>

namespace orv::vst3
{
/** The parameter changes of a host's block as one piece of it sees them: of each parameter's points, those that fall
    within the piece, with their offsets from the piece's first sample. A point before the block's start counts as at
    its first sample, one beyond its end as at its last, so every point lands in exactly one piece.

    A host's block in pieces thus tells the processor what blocks of the pieces' sizes would have. Nothing is copied:
    the points are read from the host's lists when asked for. Audio thread only; the host's lists must outlive the
    piece.
*/
class PieceParameterChanges final : public Steinberg::Vst::IParameterChanges
{
public:
    /** The most parameters that a block may change for its changes to be cut up. */
    static constexpr int maxParameters = 1024;

    /** The changes of the samples from firstSample to firstSample + numSamples of a block of blockSamples. The host's
        list may have at most maxParameters parameters.
    */
    void show (Steinberg::Vst::IParameterChanges& host,
               Steinberg::int32 firstSample,
               Steinberg::int32 numSamples,
               Steinberg::int32 blockSamples) noexcept;

    // IParameterChanges
    Steinberg::int32 PLUGIN_API getParameterCount() override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID&,
                                                                   Steinberg::int32& index) override;

    // FUnknown: it lives as long as its owner, whatever the count.
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    /** One parameter's points within the piece. */
    class Queue final : public Steinberg::Vst::IParamValueQueue
    {
    public:
        Steinberg::Vst::IParamValueQueue* host = nullptr;
        Steinberg::int32 firstSample = 0, endSample = 0, blockSamples = 0;

        Steinberg::Vst::ParamID PLUGIN_API getParameterId() override;
        Steinberg::int32 PLUGIN_API getPointCount() override;
        Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index,
                                                Steinberg::int32& sampleOffset,
                                                Steinberg::Vst::ParamValue& value) override;
        Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32,
                                                Steinberg::Vst::ParamValue,
                                                Steinberg::int32&) override;

        Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override;
        Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
        Steinberg::uint32 PLUGIN_API release() override { return 1; }

    private:
        /** The host's point's offset within the block, where it counts. */
        Steinberg::int32 blockOffset (Steinberg::int32 hostOffset) const noexcept;

        /** Calls visit (offset in the piece, value) for each of the host's points within the piece, in the host's
            order, until it returns true.
        */
        template <typename Visit>
        void visitPoints (Visit&&) const;
    };

    std::array<Queue, maxParameters> queues;
    Steinberg::int32 numParameters = 0;
};
} // namespace orv::vst3
