/*
 * Checks how a host's process block is cut into pieces of limited length before a plug-in
 * processor plays them. Each test builds a HostBlock, hangs changes, markers or a transport on it,
 * and has BlockCutter::play run it through a PieceRecorder. The recorder copies what it is shown
 * during process(), because the pointers it receives need only hold for that call. The assertions
 * then compare those copies with pointers, offsets and times worked out by hand. HostChanges plays
 * the host's side of parameter automation. Samples are never computed or compared, only their
 * addresses.
 */
#include "plugin/BlockCutter.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>
#include <vector>

namespace test
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;
using orv::vst3::BlockCutter;

/** A processor that keeps what each piece showed it: the piece, its first bus each way and its context. */
class PieceRecorder final : public IAudioProcessor
{
public:
    // Compared member by member and exactly, which lets whole maps of points go into one
    // EXPECT_EQ.
    struct Point
    {
        int32 offset;
        ParamValue value;

        bool operator== (const Point&) const = default;
    };

    struct Piece
    {
        // A shallow copy: sizes and pointer values can be compared later, but what its pointers
        // lead to is kept in the members below.
        ProcessData data;
        // Each copied bus still points at the caller's channel list, so the list's contents are
        // kept separately.
        std::vector<AudioBusBuffers> inputs, outputs;
        // One entry per bus, at the bus's own index; the entry is empty where the bus has no
        // channel list.
        std::vector<std::vector<float*>> inputChannels, outputChannels;
        ProcessContext context {};
        // Holds a key for each parameter the piece listed, even one without points, so a missing
        // queue differs from an empty one.
        std::map<ParamID, std::vector<Point>> changes {};
    };

    std::vector<Piece> pieces;
    // How many pieces are accepted before process() starts to fail. With 1, the first piece gets
    // kResultOk and the second kResultFalse; the default accepts them all.
    size_t refuseFrom = SIZE_MAX;

    tresult PLUGIN_API process (ProcessData& data) override
    {
        Piece piece { data, {}, {}, {}, {} };
        keep (data.inputs, data.numInputs, piece.inputs, piece.inputChannels);
        keep (data.outputs, data.numOutputs, piece.outputs, piece.outputChannels);

        // Copied by value, so a context that is reused for the next piece cannot alter this one.
        // Without a context the copy stays zeroed.
        if (data.processContext != nullptr)
            piece.context = *data.processContext;

        if (data.inputParameterChanges != nullptr)
            keep (*data.inputParameterChanges, piece.changes);

        pieces.push_back (std::move (piece));
        // The piece is stored before the count is compared, so a refused piece is recorded too.
        return pieces.size() > refuseFrom ? kResultFalse : kResultOk;
    }

    tresult PLUGIN_API setBusArrangements (SpeakerArrangement*, int32, SpeakerArrangement*, int32) override
    {
        return kNotImplemented;
    }
    tresult PLUGIN_API getBusArrangement (BusDirection, int32, SpeakerArrangement&) override { return kNotImplemented; }
    tresult PLUGIN_API canProcessSampleSize (int32) override { return kNotImplemented; }
    uint32 PLUGIN_API getLatencySamples() override { return 0; }
    tresult PLUGIN_API setupProcessing (ProcessSetup&) override { return kNotImplemented; }
    tresult PLUGIN_API setProcessing (TBool) override { return kNotImplemented; }
    uint32 PLUGIN_API getTailSamples() override { return 0; }
    tresult PLUGIN_API queryInterface (const TUID, void**) override { return kNoInterface; }
    // The recorder lives on the test's stack, so the reference count is a constant and release()
    // deletes nothing.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    static void keep (IParameterChanges& changes, std::map<ParamID, std::vector<Point>>& kept)
    {
        for (int32 i = 0; i < changes.getParameterCount(); ++i)
        {
            auto* queue = changes.getParameterData (i);
            // Looked up before the points are read, since this creates the entry even if the queue
            // turns out to be empty.
            auto& points = kept[queue->getParameterId()];

            for (int32 point = 0; point < queue->getPointCount(); ++point)
            {
                Point p {};
                EXPECT_EQ (queue->getPoint (point, p.offset, p.value), kResultOk);
                points.push_back (p);
            }

            // One past the last point must be refused, which shows that a piece's queue does not
            // let points of the surrounding block be reached.
            int32 offset = 0;
            ParamValue value = 0.0;
            EXPECT_NE (queue->getPoint (queue->getPointCount(), offset, value), kResultOk);
        }
    }

    static void keep (const AudioBusBuffers* buses,
                      int32 count,
                      std::vector<AudioBusBuffers>& kept,
                      std::vector<std::vector<float*>>& keptChannels)
    {
        for (int32 i = 0; i < count; ++i)
        {
            kept.push_back (buses[i]);
            // Reads the 32-bit member of the buffer union, so the recorder suits only blocks
            // played with kSample32.
            const auto* channels = buses[i].channelBuffers32;
            // Added before the null check, to keep the channel lists in step with the bus indices.
            keptChannels.emplace_back();

            if (channels != nullptr)
                keptChannels.back().assign (channels, channels + buses[i].numChannels);
        }
    }
};

/** A stereo block over its own samples, with an input bus whose channel list is missing and an output channel that
    is missing, as hosts send for inactive buses.
*/
struct HostBlock
{
    // The bus and data members point into this object itself, so a copy would still refer to the
    // original's arrays.
    explicit HostBlock (int32 numSamples) : samples (4, std::vector<float> (static_cast<size_t> (numSamples)))
    {
        inputChannels = { samples[0].data(), samples[1].data() };
        outputChannels = { samples[2].data(), nullptr };
        inputs[0].numChannels = 2;
        inputs[0].channelBuffers32 = inputChannels.data();
        // Bit 1 marks the second channel as silent. A value other than zero shows whether the
        // flags reach each piece.
        inputs[0].silenceFlags = 2;
        inputs[1].numChannels = 1;
        inputs[1].channelBuffers32 = nullptr;
        outputs[0].numChannels = 2;
        outputs[0].channelBuffers32 = outputChannels.data();

        data.numSamples = numSamples;
        data.numInputs = 2;
        data.numOutputs = 1;
        data.inputs = inputs;
        data.outputs = outputs;
    }

    // Must not be resized after construction, as the channel lists hold pointers into these
    // vectors.
    std::vector<std::vector<float>> samples;
    std::vector<float*> inputChannels, outputChannels;
    AudioBusBuffers inputs[2], outputs[1];
    ProcessData data;
};

/** A host's parameter changes: each parameter's points, as offsets and values. */
class HostChanges final : public IParameterChanges
{
public:
    HostChanges (std::initializer_list<std::pair<ParamID, std::vector<std::pair<int32, ParamValue>>>> parameters)
    {
        for (const auto& [id, points] : parameters)
            queues.push_back ({ id, points });
    }

    int32 PLUGIN_API getParameterCount() override { return static_cast<int32> (queues.size()); }
    // The pointer stays valid because the queues do not change after construction; an index out of
    // range throws.
    IParamValueQueue* PLUGIN_API getParameterData (int32 index) override { return &queues.at ((size_t) index); }
    // The list is read-only to its receiver: no parameter can be added, and addPoint() below
    // refuses as well.
    IParamValueQueue* PLUGIN_API addParameterData (const ParamID&, int32&) override { return nullptr; }
    tresult PLUGIN_API queryInterface (const TUID, void**) override { return kNoInterface; }
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    struct Queue final : public IParamValueQueue
    {
        Queue (ParamID parameter, std::vector<std::pair<int32, ParamValue>> pointsToSend)
            : id (parameter),
              points (std::move (pointsToSend))
        {
        }

        ParamID PLUGIN_API getParameterId() override { return id; }
        int32 PLUGIN_API getPointCount() override { return static_cast<int32> (points.size()); }

        tresult PLUGIN_API getPoint (int32 index, int32& offset, ParamValue& value) override
        {
            // Leaves offset and value untouched on a bad index, as the caller sees only the error.
            if (index < 0 || index >= getPointCount())
                return kInvalidArgument;

            std::tie (offset, value) = points[(size_t) index];
            return kResultOk;
        }

        tresult PLUGIN_API addPoint (int32, ParamValue, int32&) override { return kResultFalse; }
        tresult PLUGIN_API queryInterface (const TUID, void**) override { return kNoInterface; }
        uint32 PLUGIN_API addRef() override { return 1; }
        uint32 PLUGIN_API release() override { return 1; }

        ParamID id;
        std::vector<std::pair<int32, ParamValue>> points;
    };

    std::vector<Queue> queues;
};

/** Stands in for the host's output changes and event lists, which the cutter passes on without reading. */
template <typename Interface>
Interface* marker (int& object)
{
    // The result serves only as a distinct address to compare. Calling a method through it would
    // be undefined behaviour, because there is only an int behind it.
    return reinterpret_cast<Interface*> (&object);
}
} // namespace

TEST (BlockCutter, ItsPiecesCoverTheBlockInOrderOverTheHostsOwnSamples)
{
    HostBlock block (1300);
    PieceRecorder recorder;
    BlockCutter cutter;
    ASSERT_TRUE (BlockCutter::fits (block.data));
    EXPECT_EQ (cutter.play (block.data, 512, kSample32, recorder), kResultOk);

    // Asserted rather than expected, since the loop indexes three pieces: 1300 = 512 + 512 + 276.
    ASSERT_EQ (recorder.pieces.size(), 3u);
    const int32 starts[] { 0, 512, 1024 }, lengths[] { 512, 512, 276 };

    for (size_t i = 0; i < 3; ++i)
    {
        const auto& piece = recorder.pieces[i];
        EXPECT_EQ (piece.data.numSamples, lengths[i]);
        ASSERT_EQ (piece.inputs.size(), 2u);
        ASSERT_EQ (piece.outputs.size(), 1u);
        EXPECT_EQ (piece.inputs[0].numChannels, 2);
        EXPECT_EQ (piece.inputs[0].silenceFlags, 2u);
        // Compares addresses, not sample values: the third piece must point 1024 samples into the
        // host's own channels, with no copy in between.
        EXPECT_EQ (piece.inputChannels[0],
                   (std::vector { &block.samples[0][0] + starts[i], &block.samples[1][0] + starts[i] }));
        EXPECT_EQ (piece.inputs[1].numChannels, 1);
        EXPECT_EQ (piece.inputs[1].channelBuffers32, nullptr);
        // A missing channel has to stay null; adding the piece's start to it would turn it into a
        // bad pointer that looks present.
        EXPECT_EQ (piece.outputChannels[0], (std::vector<float*> { &block.samples[2][0] + starts[i], nullptr }));
    }
}

TEST (BlockCutter, EventsGoWithTheFirstPieceAndOutputChangesWithTheLast)
{
    // Cut at 300, this gives pieces of 300, 300, 300 and 124 samples, so the last has index 3.
    HostBlock block (1024);
    int outChanges = 0, inEvents = 0, outEvents = 0;
    block.data.outputParameterChanges = marker<IParameterChanges> (outChanges);
    block.data.inputEvents = marker<IEventList> (inEvents);
    block.data.outputEvents = marker<IEventList> (outEvents);

    PieceRecorder recorder;
    BlockCutter cutter;
    cutter.play (block.data, 300, kSample32, recorder);
    ASSERT_EQ (recorder.pieces.size(), 4u);

    for (size_t i = 0; i < 4; ++i)
    {
        const auto& piece = recorder.pieces[i].data;
        EXPECT_EQ (piece.inputParameterChanges, nullptr) << i;
        EXPECT_EQ (piece.inputEvents, i == 0 ? block.data.inputEvents : nullptr) << i;
        EXPECT_EQ (piece.outputEvents, i == 0 ? block.data.outputEvents : nullptr) << i;
        EXPECT_EQ (piece.outputParameterChanges, i == 3 ? block.data.outputParameterChanges : nullptr) << i;
    }
}

TEST (BlockCutter, EachPieceSeesThePointsThatFallWithinItFromItsOwnStart)
{
    // Parameter 7's points in the host's order, one before the block's start and one beyond its end among them;
    // parameter 9 changes in the third piece alone.
    HostChanges changes { { 7, { { 0, 0.1 }, { 299, 0.2 }, { 300, 0.3 }, { -5, 0.05 }, { 1023, 0.9 }, { 5000, 1.0 } } },
                          { 9, { { 700, 0.5 } } } };
    HostBlock block (1024);
    block.data.inputParameterChanges = &changes;

    PieceRecorder recorder;
    BlockCutter cutter;
    cutter.play (block.data, 300, kSample32, recorder);
    ASSERT_EQ (recorder.pieces.size(), 4u);

    using Points = std::vector<PieceRecorder::Point>;
    // Offsets count from the piece's start: 700 - 600 = 100 and 1023 - 900 = 123. Point -5 is
    // clamped to 0 in the first piece and keeps its place after 299, while 5000 is clamped to 123,
    // the last sample of the last piece. Offset 300 belongs to the second piece, not the first.
    // Both parameters appear in each piece, with no points where nothing changes.
    const std::vector<std::map<ParamID, Points>> expected {
        { { 7, Points { { 0, 0.1 }, { 299, 0.2 }, { 0, 0.05 } } }, { 9, Points {} } },
        { { 7, Points { { 0, 0.3 } } }, { 9, Points {} } },
        { { 7, Points {} }, { 9, Points { { 100, 0.5 } } } },
        { { 7, Points { { 123, 0.9 }, { 123, 1.0 } } }, { 9, Points {} } },
    };

    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ (recorder.pieces[i].changes, expected[i]) << "piece " << i;
}

TEST (BlockCutter, TheTransportMovesOnToEachPiecesFirstSampleOnlyWhilePlaying)
{
    // At 120 beats a minute and 48 kHz, 24,000 samples are half a second and one quarter note.
    ProcessContext start {};
    start.state = ProcessContext::kPlaying | ProcessContext::kContTimeValid | ProcessContext::kSystemTimeValid
                  | ProcessContext::kProjectTimeMusicValid | ProcessContext::kTempoValid
                  | ProcessContext::kBarPositionValid | ProcessContext::kTimeSigValid;
    start.sampleRate = 48000.0;
    start.projectTimeSamples = 1000;
    start.continousTimeSamples = 5000;
    // In nanoseconds, so each piece of 24,000 samples adds 500,000,000.
    start.systemTime = 7'000'000'000;
    start.tempo = 120.0;
    start.timeSigNumerator = 3;
    start.timeSigDenominator = 4;
    start.projectTimeMusic = 2.5;
    start.barPositionMusic = 0.0;

    HostBlock block (72000);
    // Held by pointer, so the change to start.state further down applies to the second run.
    block.data.processContext = &start;
    PieceRecorder recorder;
    BlockCutter cutter;
    cutter.play (block.data, 24000, kSample32, recorder);
    ASSERT_EQ (recorder.pieces.size(), 3u);

    // The second piece starts on beat 3.5 of a 3/4 bar that began on 0; the third on 4.5, in the bar that began on 3.
    const auto& second = recorder.pieces[1].context;
    EXPECT_EQ (second.projectTimeSamples, 25000);
    EXPECT_EQ (second.continousTimeSamples, 29000);
    EXPECT_EQ (second.systemTime, 7'500'000'000);
    EXPECT_DOUBLE_EQ (second.projectTimeMusic, 3.5);
    // A 3/4 bar lasts 3 * 4 / 4 = 3 quarter notes, so position 3.5 has passed the bar line at 3;
    // the next one is at 6, beyond the third piece's 4.5.
    EXPECT_DOUBLE_EQ (second.barPositionMusic, 3.0);
    EXPECT_DOUBLE_EQ (recorder.pieces[2].context.projectTimeMusic, 4.5);
    EXPECT_DOUBLE_EQ (recorder.pieces[2].context.barPositionMusic, 3.0);
    EXPECT_DOUBLE_EQ (recorder.pieces[0].context.projectTimeMusic, 2.5);

    // Stopped, the song position stays; the continuous time and the clock run on.
    start.state &= ~ProcessContext::kPlaying;
    // Without this, index 2 would still be the third piece of the playing run.
    recorder.pieces.clear();
    cutter.play (block.data, 24000, kSample32, recorder);
    EXPECT_EQ (recorder.pieces[2].context.projectTimeSamples, 1000);
    EXPECT_DOUBLE_EQ (recorder.pieces[2].context.projectTimeMusic, 2.5);
    // Two pieces on, 5000 + 48,000 samples; the same 48,000 samples add one second to the system
    // time below.
    EXPECT_EQ (recorder.pieces[2].context.continousTimeSamples, 53000);
    EXPECT_EQ (recorder.pieces[2].context.systemTime, 8'000'000'000);
}

TEST (BlockCutter, APieceThatFailsEndsTheBlockWithItsAnswer)
{
    HostBlock block (2048);
    PieceRecorder recorder;
    // Of the four pieces that 2048 samples would make, the second is refused, so the count of two
    // below shows that the rest were not played.
    recorder.refuseFrom = 1;
    BlockCutter cutter;
    EXPECT_EQ (cutter.play (block.data, 512, kSample32, recorder), kResultFalse);
    EXPECT_EQ (recorder.pieces.size(), 2u);
}

TEST (BlockCutter, ABlockWithMoreBusesOrChannelsThanItHoldsDoesNotFit)
{
    HostBlock block (64);
    // Shows that the block fits as built, so each refusal below comes from the one count that was
    // changed.
    EXPECT_TRUE (BlockCutter::fits (block.data));

    std::vector<AudioBusBuffers> many (BlockCutter::maxBuses + 1);
    block.data.inputs = many.data();
    block.data.numInputs = BlockCutter::maxBuses + 1;
    EXPECT_FALSE (BlockCutter::fits (block.data));

    // Puts the inputs back first, leaving the channel count as the only reason to refuse.
    block.data.numInputs = 2;
    block.data.inputs = block.inputs;
    // The list behind this bus still holds two pointers, so the answer has to come from the count
    // and not from walking the channels.
    block.outputs[0].numChannels = BlockCutter::maxChannelsPerBus + 1;
    EXPECT_FALSE (BlockCutter::fits (block.data));
}
} // namespace test
