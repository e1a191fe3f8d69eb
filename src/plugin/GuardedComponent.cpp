/*
 * Stands between a host and a wrapped VST3 component: most calls are forwarded as they come, while
 * those that reconfigure or play are checked first. Calls that reconfigure hold a
 * ProcessGate::Reconfiguration, and only under one are active, preparedBlock and sampleSize
 * written. process() reads those three only after enterBlock() has let it in. The block then goes
 * to play(), which passes it on whole, hands it to the cutter or has refuse() silence it. The
 * optional interfaces are queried once, at construction, and may be null.
 */
#include "plugin/GuardedComponent.h"

#include "plugin/SavedStateGate.h"

#include <algorithm>

namespace orv::vst3
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;

// A TUID is a bare array, which == would compare by address, so the bytes themselves are compared.
bool is (const TUID asked, const FUID& known)
{
    return FUnknownPrivate::iidEqual (asked, known);
}

/** What JUCE's wrapper assumes until the host sets processing up; stated here so as not to depend on its choice. */
ProcessSetup defaultSetup()
{
    // Once initialize() has adopted this, preparedBlock is 1024, so a host that activates without
    // a set-up of its own has blocks of up to 1024 samples passed on whole.
    ProcessSetup setup {};
    setup.processMode = kRealtime;
    setup.symbolicSampleSize = kSample32;
    setup.maxSamplesPerBlock = 1024;
    setup.sampleRate = 44100.0;
    return setup;
}

// The list may be null only if numBuses is 0, and numBuses must not be negative; play() puts both
// right before it calls this.
bool hasNegativeChannelCount (const AudioBusBuffers* buses, int32 numBuses)
{
    return std::any_of (buses, buses + numBuses, [] (const auto& bus) { return bus.numChannels < 0; });
}

/** What a refused block plays: silence in every output channel that it declares, at the sample size it declares. */
tresult refuse (const ProcessData& block) noexcept
{
    // With no output list or no samples there is nothing to silence, but the answer is the same.
    if (block.outputs == nullptr || block.numSamples <= 0)
        return kResultFalse;

    // The block's own sample size picks the buffers, not the one set up, because a mismatch of the
    // two may be the reason for the refusal. Doubles written into buffers of floats would run past
    // their end.
    const auto is64 = block.symbolicSampleSize == kSample64;

    // Blocks come here before their counts are checked; a negative bus or channel count just gives
    // no pass through these loops.
    for (int32 bus = 0; bus < block.numOutputs; ++bus)
    {
        auto& buffers = block.outputs[bus];

        for (int32 channel = 0; channel < buffers.numChannels; ++channel)
        {
            if (is64 && buffers.channelBuffers64 != nullptr && buffers.channelBuffers64[channel] != nullptr)
                std::fill_n (buffers.channelBuffers64[channel], block.numSamples, 0.0);
            else if (! is64 && buffers.channelBuffers32 != nullptr && buffers.channelBuffers32[channel] != nullptr)
                std::fill_n (buffers.channelBuffers32[channel], block.numSamples, 0.0f);
        }

        // One flag bit stands for each channel: 2 channels give (1 << 2) - 1 = 3, and none, or a
        // negative count, gives 0. A shift by 64 is undefined for a 64-bit value, so 64 channels
        // or more take all ones directly.
        constexpr int32 flagBits = 64;
        buffers.silenceFlags =
            buffers.numChannels >= flagBits ? ~uint64 { 0 } : (uint64 { 1 } << std::max (buffers.numChannels, 0)) - 1;
    }

    return kResultFalse;
}

// Folds every failure code, such as kNotImplemented, into kResultFalse, so that the host meets one
// kind of refusal.
tresult refusedUnlessOk (tresult result)
{
    return result == kResultOk ? kResultOk : kResultFalse;
}
} // namespace

// The four interface pointers query the component as they are built, so it must stay declared
// ahead of them. The order of the accepted arrangements matters: setBusArrangements falls back on
// the first that fits.
GuardedComponent::GuardedComponent (const IPtr<IComponent>& wrappedComponent,
                                    std::vector<MainBusArrangements> acceptedArrangements)
    : component (wrappedComponent),
      processor (component),
      connection (component),
      units (component),
      contextRequirements (component),
      accepted (std::move (acceptedArrangements))
{
}

GuardedComponent::~GuardedComponent() = default;

//==============================================================================
tresult PLUGIN_API GuardedComponent::queryInterface (const TUID interfaceId, void** object)
{
    if (object == nullptr)
        return kInvalidArgument;

    *object = nullptr;

    // The pointer leaves as a void*, which keeps no type, so each caller casts to the very
    // interface asked for; with several bases, each has its own address within the object.
    const auto handOut = [this, object] (auto* face)
    {
        addRef();
        *object = face;
        return kResultOk;
    };

    // FUnknown is a base of every interface here, so a plain conversion would be ambiguous. It
    // goes by way of IComponent each time, which gives the host the same address for every
    // FUnknown query.
    if (is (interfaceId, FUnknown::iid) || is (interfaceId, IPluginBase::iid) || is (interfaceId, IComponent::iid))
        return handOut (static_cast<IComponent*> (this));

    if (is (interfaceId, IAudioProcessor::iid))
        return handOut (static_cast<IAudioProcessor*> (this));

    // Where the wrapped component lacks one of these optional interfaces, the query falls through
    // to the general case below.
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
        // The query above added a reference, which must be given back when the pointer is
        // withheld. A pointer that is handed on takes that reference with it, so no other is
        // added.
        other->release();
        return kNoInterface;
    }

    *object = answer;
    return kResultOk;
}

// Two interface pointers into one object can differ, so both are first turned into the address of
// the whole object.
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
    // The count comes from the decrement itself: reading it again could show another thread's
    // change, and two threads might both see zero. The local also outlives the delete, after which
    // no member may be touched.
    const auto left = --references;

    if (left == 0)
        delete this;

    return left;
}

//==============================================================================
tresult PLUGIN_API GuardedComponent::initialize (FUnknown* context)
{
    const ProcessGate::Reconfiguration shut (gate);
    const auto result = component->initialize (context);

    // Gives play() a block size and a sample size to go by before the host's first
    // setupProcessing.
    if (result == kResultOk)
        adopt (defaultSetup());

    return result;
}

tresult PLUGIN_API GuardedComponent::terminate()
{
    // Held until the wrapped component has been torn down, so the next block let through finds
    // active false and plays silence.
    const ProcessGate::Reconfiguration shut (gate);
    active = false;
    preparedBlock = 0;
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
    const ProcessGate::Reconfiguration shut (gate);
    return active ? kResultFalse : refusedUnlessOk (component->activateBus (type, dir, index, state));
}

// Only an activation that succeeds leaves active true; a failed one and any deactivation leave it
// false.
tresult PLUGIN_API GuardedComponent::setActive (TBool state)
{
    const ProcessGate::Reconfiguration shut (gate);
    const auto result = component->setActive (state);

    // Whatever the wrapper answers, after a deactivation it has let go of what blocks need.
    active = state != 0 && result == kResultOk;
    return refusedUnlessOk (result);
}

// Takes no Reconfiguration, so a state loaded during playback does not silence blocks.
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
    const ProcessGate::Reconfiguration shut (gate);

    if (active)
        return kResultFalse;

    // Lists of any other length than one never reach the wrapped processor, as takes() turns them
    // down.
    if (takes (inputs, numIns, outputs, numOuts))
        return refusedUnlessOk (processor->setBusArrangements (inputs, numIns, outputs, numOuts));

    // VST3 asks a plug-in that refuses an arrangement to take the nearest one that it has, which the host then reads
    // back. As JUCE's wrapper chooses it, the main output decides: hosts that ask for a mono output with a stereo
    // input get mono on both.
    if (numOuts > 0 && outputs != nullptr)
    {
        const auto sameOutput = [&outputs] (const MainBusArrangements& pair) { return pair.output == outputs[0]; };

        // The first pair with this output wins, so the order of the accepted list decides between
        // pairs that differ only in their input.
        if (const auto nearest = std::find_if (accepted.begin(), accepted.end(), sameOutput); nearest != accepted.end())
        {
            // Copies, because the call takes pointers that it may write through and the accepted
            // list is const. Its result is not looked at, since the host is told of a refusal
            // either way.
            auto input = nearest->input, output = nearest->output;
            processor->setBusArrangements (&input, 1, &output, 1);
        }
    }

    return kResultFalse;
}

bool GuardedComponent::takes (const SpeakerArrangement* inputs,
                              int32 numIns,
                              const SpeakerArrangement* outputs,
                              int32 numOuts) const
{
    // The counts and pointers are checked before the first element of either list is read.
    if (numIns != 1 || numOuts != 1 || inputs == nullptr || outputs == nullptr)
        return false;

    return std::find (accepted.begin(), accepted.end(), MainBusArrangements { inputs[0], outputs[0] })
           != accepted.end();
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
    // Checked before the gate is shut, so a set-up that is turned down here does not interrupt
    // playback.
    const auto safe = makeSafe (setup);

    if (! safe.has_value())
        return kResultFalse;

    // One closure spans deactivation, set-up and reactivation, so no block meets the component
    // between them. The wrapped setActive is called directly below, as this class's own would shut
    // the gate again.
    const ProcessGate::Reconfiguration shut (gate);

    if (! active)
        return adopt (*safe);

    // VST3 allows a set-up only while inactive. The wrapper would keep the new one for its next activation alone, so it
    // is taken as if the host had deactivated first; a refused one leaves the old one playing.
    component->setActive (false);
    // The host hears how the set-up went, while the outcome of the reactivation goes into active;
    // if that fails, later blocks play silence.
    const auto result = adopt (*safe);
    active = component->setActive (true) == kResultOk;
    return result;
}

tresult GuardedComponent::adopt (const ProcessSetup& setup)
{
    // The wrapper takes a reference that it may write to; the host's own set-up is left as the host made it.
    auto copy = setup;
    const auto result = processor->setupProcessing (copy);

    if (result != kResultOk)
        return kResultFalse;

    // Recorded only after the wrapped processor has accepted, so that play() measures blocks
    // against the set-up in force. The values come from the set-up asked for, not from the copy
    // that the wrapper may have written to.
    preparedBlock = setup.maxSamplesPerBlock;
    sampleSize = setup.symbolicSampleSize;
    return kResultOk;
}

// Needs no gate, as it changes nothing that play() reads: whether a block plays hangs on active,
// not on this call.
tresult PLUGIN_API GuardedComponent::setProcessing (TBool state)
{
    return processor->setProcessing (state);
}

tresult PLUGIN_API GuardedComponent::process (ProcessData& data)
{
    // A block that was not let in must not call leaveBlock() nor read active; refuse() touches
    // only the block's own data.
    if (! gate.enterBlock())
        return refuse (data);

    const auto result = active ? play (data) : refuse (data);
    // Has to follow every successful enterBlock(), or a reconfiguration would go on waiting for
    // this block. Both play() and refuse() are noexcept, so no exception can skip it.
    gate.leaveBlock();
    return result;
}

tresult GuardedComponent::play (ProcessData& data) noexcept
{
    if (data.symbolicSampleSize != sampleSize)
        return refuse (data);

    // A shallow copy: the counts corrected below stay out of the host's structure, while the bus
    // lists and sample buffers are still the host's, so the audio lands where it expects it.
    auto block = data;

    // VST3 promises a list for every bus, but a host that has none gets none looked for.
    if (block.inputs == nullptr || block.numInputs < 0)
        block.numInputs = 0;

    if (block.outputs == nullptr || block.numOutputs < 0)
        block.numOutputs = 0;

    // Comes after the corrections above, because the check walks as many buses as the counts say.
    if (block.numSamples < 0 || hasNegativeChannelCount (block.inputs, block.numInputs)
        || hasNegativeChannelCount (block.outputs, block.numOutputs))
        return refuse (block);

    // With 1024 prepared, a block of 1024 passes whole and one of 1025 goes on to be cut. An empty
    // block passes too, which is how VST3 hosts send parameter changes without audio.
    if (block.numSamples <= preparedBlock)
        return processor->process (block);

    // A longer block that cannot be cut is silenced, never passed on whole.
    if (preparedBlock < smallestPreparedBlock || ! BlockCutter::fits (block))
        return refuse (block);

    return cutter.play (block, preparedBlock, sampleSize, *processor);
}

uint32 PLUGIN_API GuardedComponent::getTailSamples()
{
    return processor->getTailSamples();
}

//==============================================================================
tresult PLUGIN_API GuardedComponent::connect (IConnectionPoint* other)
{
    // These three calls need no null check for a host that came by way of queryInterface, which
    // hands out IConnectionPoint only when connection is set.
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
    // The same holds for units here and in the calls below: IUnitInfo is offered only when the
    // wrapped component has it.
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
    // Set whenever queryInterface has handed this interface out.
    return contextRequirements->getProcessContextRequirements();
}
} // namespace orv::vst3
