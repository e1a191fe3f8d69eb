#pragma once

#include "plugin/BlockCutter.h"
#include "plugin/ProcessGate.h"
#include "plugin/SafeProcessSetup.h"

#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <atomic>
#include <vector>

namespace orv::vst3
{
/** A pair of arrangements of the main buses, input and output, that the plug-in takes. */
struct MainBusArrangements
{
    Steinberg::Vst::SpeakerArrangement input, output;

    bool operator== (const MainBusArrangements&) const = default;
};

/** The VST3 component that hosts get: JUCE's, behind a thin layer that holds the host to the rules that JUCE's wrapper
    relies on.

    - Order: a block plays only between setActive (true) and setActive (false). The arrangements, the buses and the
      set-up change only while inactive, as VST3 asks: setBusArrangements and activateBus are refused while active.
      setupProcessing while active takes effect as if the host had deactivated first, and the component is activated
      again with the new set-up.
    - Threads: the reconfigurations (initialize, terminate, setActive, setupProcessing, setBusArrangements and
      activateBus) never overlap a block. Through a ProcessGate, a reconfiguration waits for the block in flight, and a
      block that meets one, or a second block at once, plays silence. setState and parameter changes are the host's
      to send while playing and go through as they come.
    - Arrangements: only those of the plug-in's own layouts reach JUCE, which reads others without bounds. One that is
      refused leaves the nearest of them, the one with the output asked for, if there is one, or else the last.
    - Samples: a block whose sample size is not the one set up is refused; so is a set-up whose sample size JUCE does
      not take.
    - Block sizes: JUCE's wrapper sizes its buffers by the largest block announced in setupProcessing and copies every
      block into them, so it must never see an announcement out of range or a longer block. The announcement is
      brought within the bounds of SafeProcessSetup, a sample rate outside them is refused, a longer block plays in
      pieces through BlockCutter with each parameter change in the piece it falls in, a negative sample or channel
      count is refused, and a missing bus list is taken as no buses.

    - Saved states: a state passes through SavedStateGate both ways. It is read within bounds and JUCE's trailer is
      checked before JUCE sees it, and the host hears whether the processor took it.

    A block that is refused has silence written to every output channel that it declares, at the sample size that it
    declares, and is answered with kResultFalse; so is every other refusal. All else is passed on unchanged.

    It answers for every interface of the component that it wraps, so that no interface a host gets from it leads back
    to the unguarded processor. An interface that it does not know is asked of the wrapped component and handed on only
    if another object answers, such as the processor's private object that JUCE's controller asks for through the
    connection; one of the component's own is refused.

    The host's main thread calls all but process(), which is the audio thread's and neither allocates, locks nor waits.
    Its reference count may change on any thread.
*/
class GuardedComponent final : public Steinberg::Vst::IComponent,
                               public Steinberg::Vst::IAudioProcessor,
                               public Steinberg::Vst::IConnectionPoint,
                               public Steinberg::Vst::IUnitInfo,
                               public Steinberg::Vst::IProcessContextRequirements
{
public:
    /** The component must also be an IAudioProcessor with one audio bus each way, which takes each of the arrangements
        given. Made with one reference, which its maker owns.
    */
    GuardedComponent (const Steinberg::IPtr<Steinberg::Vst::IComponent>& wrappedComponent,
                      std::vector<MainBusArrangements> acceptedArrangements);

    // FUnknown
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginBase
    Steinberg::tresult PLUGIN_API initialize (Steinberg::FUnknown* context) override;
    Steinberg::tresult PLUGIN_API terminate() override;

    // IComponent
    Steinberg::tresult PLUGIN_API getControllerClassId (Steinberg::TUID classId) override;
    Steinberg::tresult PLUGIN_API setIoMode (Steinberg::Vst::IoMode mode) override;
    Steinberg::int32 PLUGIN_API getBusCount (Steinberg::Vst::MediaType type, Steinberg::Vst::BusDirection dir) override;
    Steinberg::tresult PLUGIN_API getBusInfo (Steinberg::Vst::MediaType type,
                                              Steinberg::Vst::BusDirection dir,
                                              Steinberg::int32 index,
                                              Steinberg::Vst::BusInfo& bus) override;
    Steinberg::tresult PLUGIN_API getRoutingInfo (Steinberg::Vst::RoutingInfo& inInfo,
                                                  Steinberg::Vst::RoutingInfo& outInfo) override;
    Steinberg::tresult PLUGIN_API activateBus (Steinberg::Vst::MediaType type,
                                               Steinberg::Vst::BusDirection dir,
                                               Steinberg::int32 index,
                                               Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API setActive (Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API setState (Steinberg::IBStream* state) override;
    Steinberg::tresult PLUGIN_API getState (Steinberg::IBStream* state) override;

    // IAudioProcessor
    Steinberg::tresult PLUGIN_API setBusArrangements (Steinberg::Vst::SpeakerArrangement* inputs,
                                                      Steinberg::int32 numIns,
                                                      Steinberg::Vst::SpeakerArrangement* outputs,
                                                      Steinberg::int32 numOuts) override;
    Steinberg::tresult PLUGIN_API getBusArrangement (Steinberg::Vst::BusDirection dir,
                                                     Steinberg::int32 index,
                                                     Steinberg::Vst::SpeakerArrangement& arrangement) override;
    Steinberg::tresult PLUGIN_API canProcessSampleSize (Steinberg::int32 symbolicSampleSize) override;
    Steinberg::uint32 PLUGIN_API getLatencySamples() override;
    Steinberg::tresult PLUGIN_API setupProcessing (Steinberg::Vst::ProcessSetup& setup) override;
    Steinberg::tresult PLUGIN_API setProcessing (Steinberg::TBool state) override;
    Steinberg::tresult PLUGIN_API process (Steinberg::Vst::ProcessData& data) override;
    Steinberg::uint32 PLUGIN_API getTailSamples() override;

    // IConnectionPoint
    Steinberg::tresult PLUGIN_API connect (Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API disconnect (Steinberg::Vst::IConnectionPoint* other) override;
    Steinberg::tresult PLUGIN_API notify (Steinberg::Vst::IMessage* message) override;

    // IUnitInfo
    Steinberg::int32 PLUGIN_API getUnitCount() override;
    Steinberg::tresult PLUGIN_API getUnitInfo (Steinberg::int32 unitIndex, Steinberg::Vst::UnitInfo& info) override;
    Steinberg::int32 PLUGIN_API getProgramListCount() override;
    Steinberg::tresult PLUGIN_API getProgramListInfo (Steinberg::int32 listIndex,
                                                      Steinberg::Vst::ProgramListInfo& info) override;
    Steinberg::tresult PLUGIN_API getProgramName (Steinberg::Vst::ProgramListID listId,
                                                  Steinberg::int32 programIndex,
                                                  Steinberg::Vst::String128 name) override;
    Steinberg::tresult PLUGIN_API getProgramInfo (Steinberg::Vst::ProgramListID listId,
                                                  Steinberg::int32 programIndex,
                                                  Steinberg::Vst::CString attributeId,
                                                  Steinberg::Vst::String128 attributeValue) override;
    Steinberg::tresult PLUGIN_API hasProgramPitchNames (Steinberg::Vst::ProgramListID listId,
                                                        Steinberg::int32 programIndex) override;
    Steinberg::tresult PLUGIN_API getProgramPitchName (Steinberg::Vst::ProgramListID listId,
                                                       Steinberg::int32 programIndex,
                                                       Steinberg::int16 midiPitch,
                                                       Steinberg::Vst::String128 name) override;
    Steinberg::Vst::UnitID PLUGIN_API getSelectedUnit() override;
    Steinberg::tresult PLUGIN_API selectUnit (Steinberg::Vst::UnitID unitId) override;
    Steinberg::tresult PLUGIN_API getUnitByBus (Steinberg::Vst::MediaType type,
                                                Steinberg::Vst::BusDirection dir,
                                                Steinberg::int32 busIndex,
                                                Steinberg::int32 channel,
                                                Steinberg::Vst::UnitID& unitId) override;
    Steinberg::tresult PLUGIN_API setUnitProgramData (Steinberg::int32 listOrUnitId,
                                                      Steinberg::int32 programIndex,
                                                      Steinberg::IBStream* data) override;

    // IProcessContextRequirements
    Steinberg::uint32 PLUGIN_API getProcessContextRequirements() override;

private:
    ~GuardedComponent();

    /** The wrapped component, or another object that it hands out? */
    bool isPartOfWrapped (Steinberg::FUnknown* object) const;

    /** Sets the wrapped processor up; the caller holds the gate shut. */
    Steinberg::tresult adopt (const Steinberg::Vst::ProcessSetup& setup);

    bool takes (const Steinberg::Vst::SpeakerArrangement* inputs,
                Steinberg::int32 numIns,
                const Steinberg::Vst::SpeakerArrangement* outputs,
                Steinberg::int32 numOuts) const;

    /** process() once it has been let through the gate. */
    Steinberg::tresult play (Steinberg::Vst::ProcessData& block) noexcept;

    const Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IAudioProcessor> processor;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IConnectionPoint> connection;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IUnitInfo> units;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IProcessContextRequirements> contextRequirements;

    const std::vector<MainBusArrangements> accepted;

    /** Changed only with the gate shut, and read by the audio thread only through it. */
    ProcessGate gate;
    bool active = false;

    /** What the wrapped component was last set up with; no block at all before it is initialised. */
    Steinberg::int32 preparedBlock = 0;
    Steinberg::int32 sampleSize = Steinberg::Vst::kSample32;

    BlockCutter cutter;
    std::atomic<Steinberg::uint32> references { 1 };
};
} // namespace orv::vst3
