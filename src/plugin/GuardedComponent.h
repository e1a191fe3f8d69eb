#pragma once

#include "plugin/BlockCutter.h"
#include "plugin/SafeProcessSetup.h"

#include <pluginterfaces/base/smartpointer.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <atomic>

namespace orv::vst3
{
/** The VST3 component that hosts get: JUCE's, behind a thin layer that holds the host to what JUCE's wrapper needs.

    JUCE's wrapper sizes its buffers by the largest block announced in setupProcessing and copies every block into them,
    so it must never see an announcement out of range or a longer block. This layer brings the announcement within the
    bounds of SafeProcessSetup, refuses a sample rate outside them, plays a longer block in pieces through BlockCutter,
    refuses a negative sample count, and takes a missing bus list as no buses. All else is passed on unchanged.

    It answers for every interface of the component that it wraps, so that no interface a host gets from it leads back
    to the unguarded processor. An interface that it does not know is asked of the wrapped component and handed on only
    if another object answers, such as the processor's private object that JUCE's controller asks for through the
    connection; one of the component's own is refused.

    The host's main thread calls all but process(), which is the audio thread's and neither allocates nor locks. Its
    reference count may change on any thread.
*/
class GuardedComponent final : public Steinberg::Vst::IComponent,
                               public Steinberg::Vst::IAudioProcessor,
                               public Steinberg::Vst::IConnectionPoint,
                               public Steinberg::Vst::IUnitInfo,
                               public Steinberg::Vst::IProcessContextRequirements
{
public:
    /** The component must also be an IAudioProcessor. Made with one reference, which its maker owns. */
    explicit GuardedComponent (const Steinberg::IPtr<Steinberg::Vst::IComponent>& wrappedComponent);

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

    Steinberg::tresult adopt (const Steinberg::Vst::ProcessSetup& setup);

    const Steinberg::IPtr<Steinberg::Vst::IComponent> component;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IAudioProcessor> processor;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IConnectionPoint> connection;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IUnitInfo> units;
    const Steinberg::FUnknownPtr<Steinberg::Vst::IProcessContextRequirements> contextRequirements;

    /** What the wrapped component was last set up with, which the audio thread reads; no block at all before it is
        initialised.
    */
    std::atomic<Steinberg::int32> preparedBlock { 0 };
    std::atomic<Steinberg::int32> sampleSize { Steinberg::Vst::kSample32 };

    BlockCutter cutter;
    std::atomic<Steinberg::uint32> references { 1 };
};
} // namespace orv::vst3
