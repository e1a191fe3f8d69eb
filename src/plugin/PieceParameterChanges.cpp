/*
 * Cuts a host block's parameter changes down to one piece by filtering them as they are read.
 * show() points the queues at the host's and gives them the piece's range; getPointCount() and
 * getPoint() then both walk the host's points through visitPoints(), so that counts and indices
 * agree. The queues are reused, so one obtained for an earlier piece shows the new range after the
 * next show().
 */
#include "plugin/PieceParameterChanges.h"

#include <algorithm>

namespace orv::vst3
{
using namespace Steinberg;
using namespace Steinberg::Vst;

void PieceParameterChanges::show (IParameterChanges& host,
                                  int32 firstSample,
                                  int32 numSamples,
                                  int32 blockSamples) noexcept
{
    // Keeps every index within the array: a negative count shows nothing, and parameters beyond
    // maxParameters are left out.
    numParameters = std::clamp (host.getParameterCount(), int32 { 0 }, int32 { maxParameters });

    for (int32 i = 0; i < numParameters; ++i)
    {
        auto& queue = queues[static_cast<size_t> (i)];
        queue.host = host.getParameterData (i);
        queue.firstSample = firstSample;
        queue.endSample = firstSample + numSamples;
        queue.blockSamples = blockSamples;
    }
}

int32 PLUGIN_API PieceParameterChanges::getParameterCount()
{
    return numParameters;
}

IParamValueQueue* PLUGIN_API PieceParameterChanges::getParameterData (int32 index)
{
    if (index < 0 || index >= numParameters)
        return nullptr;

    auto& queue = queues[static_cast<size_t> (index)];
    // A null queue from the host is passed on as null, so the Queue methods can use host
    // unchecked.
    return queue.host != nullptr ? &queue : nullptr;
}

IParamValueQueue* PLUGIN_API PieceParameterChanges::addParameterData (const ParamID&, int32& index)
{
    index = -1;
    return nullptr;
}

tresult PLUGIN_API PieceParameterChanges::queryInterface (const TUID, void** object)
{
    *object = nullptr;
    return kNoInterface;
}

//==============================================================================
int32 PieceParameterChanges::Queue::blockOffset (int32 hostOffset) const noexcept
{
    // In a block of 512, offset -3 becomes 0 and 600 becomes 511. The inner max keeps the upper
    // bound from falling below the lower one in an empty block, which std::clamp does not allow.
    return std::clamp (hostOffset, int32 { 0 }, std::max (blockSamples - 1, int32 { 0 }));
}

ParamID PLUGIN_API PieceParameterChanges::Queue::getParameterId()
{
    return host->getParameterId();
}

template <typename Visit>
void PieceParameterChanges::Queue::visitPoints (Visit&& visit) const
{
    for (int32 point = 0, numPoints = host->getPointCount(); point < numPoints; ++point)
    {
        int32 offset = 0;
        ParamValue value = 0.0;

        if (host->getPoint (point, offset, value) != kResultOk)
            continue;

        // The end is exclusive: with a piece from 256 to 512 of a 1024-sample block, a point at
        // 300 is reported at 44, and one at 512 belongs to the next piece.
        if (const auto inBlock = blockOffset (offset); inBlock >= firstSample && inBlock < endSample)
            if (visit (inBlock - firstSample, value))
                return;
    }
}

int32 PLUGIN_API PieceParameterChanges::Queue::getPointCount()
{
    int32 count = 0;
    visitPoints (
        [&count] (int32, ParamValue)
        {
            ++count;
            return false;
        });
    return count;
}

tresult PLUGIN_API PieceParameterChanges::Queue::getPoint (int32 index, int32& sampleOffset, ParamValue& value)
{
    auto result = kInvalidArgument;

    visitPoints (
        [&, seen = int32 { 0 }] (int32 offset, ParamValue pointValue) mutable
        {
            // A negative index, or one past the last point, matches nothing: the outputs stay
            // untouched and the result is kInvalidArgument.
            if (seen++ != index)
                return false;

            sampleOffset = offset;
            value = pointValue;
            result = kResultOk;
            return true;
        });

    return result;
}

tresult PLUGIN_API PieceParameterChanges::Queue::addPoint (int32, ParamValue, int32& index)
{
    index = -1;
    return kResultFalse;
}

tresult PLUGIN_API PieceParameterChanges::Queue::queryInterface (const TUID, void** object)
{
    *object = nullptr;
    return kNoInterface;
}
} // namespace orv::vst3
