/*
 * Loads the built plug-in's module, creates its audio component and feeds it audio one block at a
 * time. The constructor brings the component as far as initialised; a caller then calls setUp()
 * and start() before it renders, and the destructor undoes all of it in reverse. render() cuts its
 * input into blocks, hands each one its share of the automation and passes it to process(), which
 * stamps it with the sample rate and the running position. That position lives in the host, so
 * time carries on from one render to the next.
 */
#include "host/BareVst3Host.h"

#include "host/HostedPlugin.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <tuple>

namespace test
{
namespace
{
using namespace Steinberg;
using namespace Steinberg::Vst;

/** A host context that gives its name and makes nothing. */
class NamedHost final : public IHostApplication
{
public:
    tresult PLUGIN_API getName (String128 name) override
    {
        const char16 hostName[] = u"Bare VST3 host";
        // The array's end lies past its terminating null, so 15 units are copied for 14 characters
        // and the name arrives terminated, well within the 128 that String128 holds.
        std::copy (std::begin (hostName), std::end (hostName), name);
        return kResultOk;
    }

    tresult PLUGIN_API createInstance (TUID, TUID, void** object) override
    {
        *object = nullptr;
        return kNotImplemented;
    }

    tresult PLUGIN_API queryInterface (const TUID interfaceId, void** object) override
    {
        if (FUnknownPrivate::iidEqual (interfaceId, FUnknown::iid)
            || FUnknownPrivate::iidEqual (interfaceId, IHostApplication::iid))
        {
            // The caller gets a reference of its own, which it gives back with release().
            addRef();
            *object = static_cast<IHostApplication*> (this);
            return kResultOk;
        }

        *object = nullptr;
        return kNoInterface;
    }

    uint32 PLUGIN_API addRef() override { return ++references; }

    uint32 PLUGIN_API release() override
    {
        // The count is kept in a local because the member is gone once the object has deleted
        // itself.
        const auto left = --references;

        if (left == 0)
            delete this;

        return left;
    }

private:
    // Starts at one for whoever calls new; the host's smart pointer takes over that reference
    // without adding another.
    std::atomic<uint32> references { 1 };
};

/** A block's parameter changes: the points of the automation that fall within it, a queue for each parameter. It
    lives on the stack for the length of the block.
*/
class ChangeList final : public IParameterChanges
{
public:
    ChangeList (std::span<const BareVst3Host::AutomationPoint> automation, int firstSample, int numSamples)
    {
        for (const auto& point : automation)
        {
            // The block's end is exclusive, so each point falls in one block only. With blocks of
            // 512, a point at sample 1024 is left out of the block from 512 and opens the next one
            // at offset 0.
            if (point.sample < firstSample || point.sample >= firstSample + numSamples)
                continue;

            const auto same = [&point] (const Queue& queue) { return queue.id == point.id; };
            auto queue = std::find_if (queues.begin(), queues.end(), same);

            // insert() may move the queues to new storage, so the iterator is taken from its
            // result.
            if (queue == queues.end())
                queue = queues.insert (queues.end(), Queue { point.id });

            // Points keep the order of the automation and nothing sorts them, so a parameter's
            // offsets rise only if its points were given in sample order.
            queue->points.push_back ({ point.sample - firstSample, point.value });
        }
    }

    int32 PLUGIN_API getParameterCount() override { return static_cast<int32> (queues.size()); }

    IParamValueQueue* PLUGIN_API getParameterData (int32 index) override
    {
        // The pointer leads into the vector, which no longer changes after construction, so it
        // holds for as long as the list does.
        return index >= 0 && index < getParameterCount() ? &queues[static_cast<size_t> (index)] : nullptr;
    }

    // The plug-in only reads this list; null tells it that no queue was added.
    IParamValueQueue* PLUGIN_API addParameterData (const ParamID&, int32&) override { return nullptr; }

    tresult PLUGIN_API queryInterface (const TUID, void** object) override
    {
        *object = nullptr;
        return kNoInterface;
    }

    // The counts are constant because the stack owns the list; a release() must never delete it.
    uint32 PLUGIN_API addRef() override { return 1; }
    uint32 PLUGIN_API release() override { return 1; }

private:
    class Queue final : public IParamValueQueue
    {
    public:
        explicit Queue (ParamID parameter) : id (parameter) {}

        ParamID PLUGIN_API getParameterId() override { return id; }
        int32 PLUGIN_API getPointCount() override { return static_cast<int32> (points.size()); }

        tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, ParamValue& value) override
        {
            if (index < 0 || index >= getPointCount())
                return kInvalidArgument;

            std::tie (sampleOffset, value) = points[static_cast<size_t> (index)];
            return kResultOk;
        }

        tresult PLUGIN_API addPoint (int32, ParamValue, int32&) override { return kResultFalse; }

        tresult PLUGIN_API queryInterface (const TUID, void** object) override
        {
            *object = nullptr;
            return kNoInterface;
        }

        uint32 PLUGIN_API addRef() override { return 1; }
        uint32 PLUGIN_API release() override { return 1; }

        ParamID id;
        std::vector<std::pair<int32, ParamValue>> points;
    };

    std::vector<Queue> queues;
};

template <typename Function>
Function entryPoint (void* module, const char* name)
{
    const auto function = reinterpret_cast<Function> (dlsym (module, name));

    if (function == nullptr)
        throw std::runtime_error (std::string ("the module has no ") + name);

    return function;
}

// Creates the first class of the given category and throws if there is none. The factory's new
// object already carries a reference for the caller, so the smart pointer adopts it without adding
// one.
template <typename Interface>
IPtr<Interface> make (IPluginFactory& factory, const char* category)
{
    for (int32 index = 0; index < factory.countClasses(); ++index)
    {
        PClassInfo info {};

        if (factory.getClassInfo (index, &info) != kResultOk || std::string_view (info.category) != category)
            continue;

        void* object = nullptr;

        if (factory.createInstance (info.cid, Interface::iid, &object) != kResultOk || object == nullptr)
            throw std::runtime_error (std::string ("the factory made no ") + category);

        return IPtr<Interface> (static_cast<Interface*> (object), false);
    }

    throw std::runtime_error (std::string ("the factory has no ") + category);
}
} // namespace

BareVst3Host::BareVst3Host() : context (new NamedHost, false)
{
    // RTLD_NOW resolves the module's functions at once, so a missing one fails here rather than in
    // the middle of a test. RTLD_LOCAL keeps its symbols from satisfying those of libraries loaded
    // later.
    module = dlopen (HostedPlugin::moduleFile().getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);

    if (module == nullptr)
        throw std::runtime_error (dlerror());

    // The module must be entered before its factory is asked for; it receives the handle that
    // dlopen returned.
    if (! entryPoint<bool (*) (void*)> (module, "ModuleEntry") (module))
        throw std::runtime_error ("ModuleEntry failed");

    pluginFactory = IPtr<IPluginFactory> (entryPoint<IPluginFactory* (*) ()> (module, "GetPluginFactory")(), false);

    // Only factories with the third interface take a context, and they get it before they create
    // anything.
    if (FUnknownPtr<IPluginFactory3> factory3 (pluginFactory); factory3 != nullptr)
        factory3->setHostContext (context);

    audioComponent = make<IComponent> (*pluginFactory, kVstAudioEffectClass);
    // Asks the component for its processing interface; the result is null if it has none, which
    // the check below catches.
    audioProcessor = FUnknownPtr<IAudioProcessor> (audioComponent);

    if (audioProcessor == nullptr || audioComponent->initialize (context) != kResultOk)
        throw std::runtime_error ("the component does not process audio");
}

BareVst3Host::~BareVst3Host()
{
    // Each reference into the plug-in goes before ModuleExit and dlclose, since releasing one runs
    // code that lives in the module.
    stop();
    audioComponent->terminate();
    audioProcessor = nullptr;
    audioComponent = nullptr;
    pluginFactory = nullptr;
    entryPoint<bool (*)()> (module, "ModuleExit")();
    dlclose (module);
}

tresult BareVst3Host::setUp (double sampleRate, int32 maxSamplesPerBlock, int32 processMode)
{
    ProcessSetup setup { processMode, kSample32, maxSamplesPerBlock, sampleRate };
    const auto result = audioProcessor->setupProcessing (setup);

    // A refused setup leaves the earlier rate in place, so process() reports the last one the
    // plug-in accepted.
    if (result == kResultOk)
        rate = sampleRate;

    return result;
}

void BareVst3Host::start()
{
    SpeakerArrangement stereo[] { SpeakerArr::kStereo };
    // The arrangement comes first because a plug-in's buses may change only while it is inactive.
    audioProcessor->setBusArrangements (stereo, 1, stereo, 1);
    audioComponent->activateBus (kAudio, kInput, 0, true);
    audioComponent->activateBus (kAudio, kOutput, 0, true);
    audioComponent->setActive (true);
    audioProcessor->setProcessing (true);
    started = true;
}

void BareVst3Host::stop()
{
    // Makes a second call do nothing, so the destructor can call this whether or not a test has
    // stopped the host or ever started it.
    if (! std::exchange (started, false))
        return;

    audioProcessor->setProcessing (false);
    audioComponent->setActive (false);
}

// The channel pointers and the process data point into the block's own members, so a block must be
// used where it was built; a copy would still point at the original. Its samples start as silence.
BareVst3Host::Block::Block (int numSamples)
    : inputSamples (numChannels, std::vector<float> (static_cast<size_t> (numSamples))),
      outputSamples (numChannels, std::vector<float> (static_cast<size_t> (numSamples)))
{
    for (auto& channel : inputSamples)
        inputChannels.push_back (channel.data());

    for (auto& channel : outputSamples)
        outputChannels.push_back (channel.data());

    input.numChannels = numChannels;
    input.channelBuffers32 = inputChannels.data();
    output.numChannels = numChannels;
    output.channelBuffers32 = outputChannels.data();

    data.processMode = kOffline;
    data.symbolicSampleSize = kSample32;
    data.numSamples = numSamples;
    data.numInputs = 1;
    data.numOutputs = 1;
    data.inputs = &input;
    data.outputs = &output;
    data.processContext = &context;
}

tresult BareVst3Host::process (Block& block)
{
    block.context.state = ProcessContext::kPlaying | ProcessContext::kContTimeValid;
    block.context.sampleRate = rate;
    block.context.projectTimeSamples = position;
    block.context.continousTimeSamples = position;
    // Time moves on whatever the plug-in answers: after two blocks of 512 the third begins at
    // 1024. A negative length, which a test may set, counts as zero so that time never runs
    // backwards.
    position += std::max (block.data.numSamples, int32 { 0 });
    return audioProcessor->process (block.data);
}

juce::AudioBuffer<float>
BareVst3Host::render (const juce::AudioBuffer<float>& input, int blockSize, std::span<const AutomationPoint> automation)
{
    juce::AudioBuffer<float> output (numChannels, input.getNumSamples());
    // After a refusal the remainder of the result stays silent, at the full length of the input.
    output.clear();

    for (int start = 0; start < input.getNumSamples(); start += blockSize)
    {
        // An input of 1200 samples in blocks of 512 gives lengths of 512, 512 and 176.
        const auto length = std::min (blockSize, input.getNumSamples() - start);
        Block block (length);

        // Both channels are read, so the input needs at least two.
        for (int channel = 0; channel < numChannels; ++channel)
            std::copy_n (input.getReadPointer (channel, start), length, block.inputChannels[(size_t) channel]);

        // Automation samples count from the start of this input, not from the host's running
        // position. The list must outlive the process() call, which sees it through a plain
        // pointer.
        ChangeList changes (automation, start, length);
        block.data.inputParameterChanges = &changes;

        if (process (block) != kResultOk)
            break;

        for (int channel = 0; channel < numChannels; ++channel)
            output.copyFrom (channel, start, block.outputChannels[(size_t) channel], length);
    }

    return output;
}
} // namespace test
