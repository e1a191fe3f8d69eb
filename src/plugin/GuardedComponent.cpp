#include "plugin/GuardedComponent.h"

#include "plugin/SavedStateGate.h"

#include <algorithm>

namespace orv::vst3
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;

bool is (const TUID asked, const FUID& known)
{
    return FUnknownPrivate::iidEqual (asked, known);
}

/** What JUCE's wrapper assumes until the host sets processing up; stated here so as not to depend on its choice. */
ProcessSetup defaultSetup()
{
    ProcessSetup setup {};
    setup.processMode = kRealtime;
    setup.symbolicSampleSize = kSample32;
    setup.maxSamplesPerBlock = 1024;
    setup.sampleRate = 44100.0;
    return setup;
}

bool hasNegativeChannelCount (const AudioBusBuffers* buses, int32 numBuses)
{
    return std::any_of (buses, buses + numBuses, [] (const auto& bus) { return bus.numChannels < 0; });
}

/** Silence in every output channel that is there: what a refused block plays. */
void clearOutputs (const ProcessData& block, int32 symbolicSampleSize)
{
    for (int32 bus = 0; bus < block.numOutputs; ++bus)
    {
        const auto& buffers = block.outputs[bus];

        for (int32 channel = 0; channel < buffers.numChannels; ++channel)
        {
            if (symbolicSampleSize == kSample64)
            {
                if (buffers.channelBuffers64 != nullptr && buffers.channelBuffers64[channel] != nullptr)
                    std::fill_n (buffers.channelBuffers64[channel], block.numSamples, 0.0);
            }
            else if (buffers.channelBuffers32 != nullptr && buffers.channelBuffers32[channel] != nullptr)
            {
                std::fill_n (buffers.channelBuffers32[channel], block.numSamples, 0.0f);
            }
        }
    }
}
} // namespace

GuardedComponent::GuardedComponent (const IPtr<IComponent>& wrappedComponent)
    : component (wrappedComponent),
      processor (component),
      connection (component),
      units (component),
      contextRequirements (component)
{
}

GuardedComponent::~GuardedComponent() = default;

//==============================================================================
tresult PLUGIN_API GuardedComponent::queryInterface (const TUID interfaceId, void** object)
{
    if (object == nullptr)
        return kInvalidArgument;

    *object = nullptr;

    const auto handOut = [this, object] (auto* face)
    {
        addRef();
        *object = face;
        return kResultOk;
    };

    if (is (interfaceId, FUnknown::iid) || is (interfaceId, IPluginBase::iid) || is (interfaceId, IComponent::iid))
        return handOut (static_cast<IComponent*> (this));

    if (is (interfaceId, IAudioProcessor::iid))
        return handOut (static_cast<IAudioProcessor*> (this));

    if (is (interfaceId, IConnectionPoint::iid) && connection != nullptr)
        return handOut (static_cast<IConnectionPoint*> (this));

    if (is (interfaceId, IUnitInfo::iid) && units != nullptr)
        return handOut (static_cast<IUnitInfo*> (this));

    if (is (interfaceId, IProcessContextRequirements::iid) && contextRequirements != nullptr)
        return handOut (static_cast<IProcessContextRequirements*> (this));

    void* answer = nullptr;

    if (component->queryInterface (interfaceId, &answer) != kResultOk || answer == nullptr)
        return kNoInterface;

    // Every interface derives from FUnknown alone, so the pointer is one to its FUnknown too.
    auto* other = static_cast<FUnknown*> (answer);

    if (isPartOfWrapped (other))
    {
        other->release();
        return kNoInterface;
    }

    *object = answer;
    return kResultOk;
}

bool GuardedComponent::isPartOfWrapped (FUnknown* object) const
{
    // Asking the object itself is no help: JUCE's private objects answer no query. The most derived object is the
    // same for every interface of one object, whatever it implements.
    return dynamic_cast<void*> (object) == dynamic_cast<void*> (component.get());
}

uint32 PLUGIN_API GuardedComponent::addRef()
{
    return ++references;
}

uint32 PLUGIN_API GuardedComponent::release()
{
    const auto left = --references;

    if (left == 0)
        delete this;

    return left;
}

//==============================================================================
tresult PLUGIN_API GuardedComponent::initialize (FUnknown* context)
{
    const auto result = component->initialize (context);

    if (result == kResultOk)
        adopt (defaultSetup());

    return result;
}

tresult PLUGIN_API GuardedComponent::terminate()
{
    return component->terminate();
}

tresult PLUGIN_API GuardedComponent::getControllerClassId (TUID classId)
{
    return component->getControllerClassId (classId);
}

tresult PLUGIN_API GuardedComponent::setIoMode (IoMode mode)
{
    return component->setIoMode (mode);
}

int32 PLUGIN_API GuardedComponent::getBusCount (MediaType type, BusDirection dir)
{
    return component->getBusCount (type, dir);
}

tresult PLUGIN_API GuardedComponent::getBusInfo (MediaType type, BusDirection dir, int32 index, BusInfo& bus)
{
    return component->getBusInfo (type, dir, index, bus);
}

tresult PLUGIN_API GuardedComponent::getRoutingInfo (RoutingInfo& inInfo, RoutingInfo& outInfo)
{
    return component->getRoutingInfo (inInfo, outInfo);
}

tresult PLUGIN_API GuardedComponent::activateBus (MediaType type, BusDirection dir, int32 index, TBool state)
{
    return component->activateBus (type, dir, index, state);
}

tresult PLUGIN_API GuardedComponent::setActive (TBool state)
{
    return component->setActive (state);
}

tresult PLUGIN_API GuardedComponent::setState (IBStream* state)
{
    return setStateThroughGate (*component, state);
}

tresult PLUGIN_API GuardedComponent::getState (IBStream* state)
{
    return getStateThroughGate (*component, state);
}

//==============================================================================
tresult PLUGIN_API GuardedComponent::setBusArrangements (SpeakerArrangement* inputs,
                                                         int32 numIns,
                                                         SpeakerArrangement* outputs,
                                                         int32 numOuts)
{
    return processor->setBusArrangements (inputs, numIns, outputs, numOuts);
}

tresult PLUGIN_API GuardedComponent::getBusArrangement (BusDirection dir, int32 index, SpeakerArrangement& arrangement)
{
    return processor->getBusArrangement (dir, index, arrangement);
}

tresult PLUGIN_API GuardedComponent::canProcessSampleSize (int32 symbolicSampleSize)
{
    return processor->canProcessSampleSize (symbolicSampleSize);
}

uint32 PLUGIN_API GuardedComponent::getLatencySamples()
{
    return processor->getLatencySamples();
}

tresult PLUGIN_API GuardedComponent::setupProcessing (ProcessSetup& setup)
{
    const auto safe = makeSafe (setup);
    return safe.has_value() ? adopt (*safe) : kInvalidArgument;
}

tresult GuardedComponent::adopt (const ProcessSetup& setup)
{
    // The wrapper takes a reference that it may write to; the host's own set-up is left as the host made it.
    auto copy = setup;
    const auto result = processor->setupProcessing (copy);

    if (result == kResultOk)
    {
        preparedBlock = setup.maxSamplesPerBlock;
        sampleSize = setup.symbolicSampleSize;
    }

    return result;
}

tresult PLUGIN_API GuardedComponent::setProcessing (TBool state)
{
    return processor->setProcessing (state);
}

tresult PLUGIN_API GuardedComponent::process (ProcessData& data)
{
    auto block = data;

    // VST3 promises a list for every bus, but a host that has none gets none looked for.
    if (block.inputs == nullptr || block.numInputs < 0)
        block.numInputs = 0;

    if (block.outputs == nullptr || block.numOutputs < 0)
        block.numOutputs = 0;

    if (block.numSamples < 0 || hasNegativeChannelCount (block.inputs, block.numInputs)
        || hasNegativeChannelCount (block.outputs, block.numOutputs))
        return kInvalidArgument;

    const auto pieceSize = preparedBlock.load (std::memory_order_relaxed);
    const auto samples = sampleSize.load (std::memory_order_relaxed);

    if (block.numSamples <= pieceSize)
        return processor->process (block);

    if (pieceSize < smallestPreparedBlock || ! BlockCutter::fits (block))
    {
        clearOutputs (block, samples);
        return kResultFalse;
    }

    return cutter.play (block, pieceSize, samples, *processor);
}

uint32 PLUGIN_API GuardedComponent::getTailSamples()
{
    return processor->getTailSamples();
}

//==============================================================================
tresult PLUGIN_API GuardedComponent::connect (IConnectionPoint* other)
{
    return connection->connect (other);
}

tresult PLUGIN_API GuardedComponent::disconnect (IConnectionPoint* other)
{
    return connection->disconnect (other);
}

tresult PLUGIN_API GuardedComponent::notify (IMessage* message)
{
    return connection->notify (message);
}

//==============================================================================
int32 PLUGIN_API GuardedComponent::getUnitCount()
{
    return units->getUnitCount();
}

tresult PLUGIN_API GuardedComponent::getUnitInfo (int32 unitIndex, UnitInfo& info)
{
    return units->getUnitInfo (unitIndex, info);
}

int32 PLUGIN_API GuardedComponent::getProgramListCount()
{
    return units->getProgramListCount();
}

tresult PLUGIN_API GuardedComponent::getProgramListInfo (int32 listIndex, ProgramListInfo& info)
{
    return units->getProgramListInfo (listIndex, info);
}

tresult PLUGIN_API GuardedComponent::getProgramName (ProgramListID listId, int32 programIndex, String128 name)
{
    return units->getProgramName (listId, programIndex, name);
}

tresult PLUGIN_API GuardedComponent::getProgramInfo (ProgramListID listId,
                                                     int32 programIndex,
                                                     Vst::CString attributeId,
                                                     String128 attributeValue)
{
    return units->getProgramInfo (listId, programIndex, attributeId, attributeValue);
}

tresult PLUGIN_API GuardedComponent::hasProgramPitchNames (ProgramListID listId, int32 programIndex)
{
    return units->hasProgramPitchNames (listId, programIndex);
}

tresult PLUGIN_API GuardedComponent::getProgramPitchName (ProgramListID listId,
                                                          int32 programIndex,
                                                          int16 midiPitch,
                                                          String128 name)
{
    return units->getProgramPitchName (listId, programIndex, midiPitch, name);
}

UnitID PLUGIN_API GuardedComponent::getSelectedUnit()
{
    return units->getSelectedUnit();
}

tresult PLUGIN_API GuardedComponent::selectUnit (UnitID unitId)
{
    return units->selectUnit (unitId);
}

tresult PLUGIN_API
GuardedComponent::getUnitByBus (MediaType type, BusDirection dir, int32 busIndex, int32 channel, UnitID& unitId)
{
    return units->getUnitByBus (type, dir, busIndex, channel, unitId);
}

tresult PLUGIN_API GuardedComponent::setUnitProgramData (int32 listOrUnitId, int32 programIndex, IBStream* data)
{
    return units->setUnitProgramData (listOrUnitId, programIndex, data);
}

//==============================================================================
uint32 PLUGIN_API GuardedComponent::getProcessContextRequirements()
{
    return contextRequirements->getProcessContextRequirements();
}
} // namespace orv::vst3
