#pragma once

#include "plugin/GuardedComponent.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/base/smartpointer.h>

#include <atomic>
#include <vector>

namespace orv::vst3
{
/** The factory that hosts get: JUCE's, except that each audio component it makes is handed out behind a
    GuardedComponent. The classes, their descriptions and everything else are JUCE's, passed on unchanged. It answers
    for the factory interfaces that JUCE's does and no others: any interface of JUCE's factory that it handed on could
    make a component without the guard.

    Hosts call it from their main thread, and some from a scanning thread; it holds no state of its own but its
    reference count and the arrangements that its components take.
*/
class GuardedFactory final : public Steinberg::IPluginFactory3
{
public:
    /** Made with one reference, which its maker owns. The components that it makes take the arrangements given. */
    GuardedFactory (const Steinberg::IPtr<Steinberg::IPluginFactory>& wrappedFactory,
                    std::vector<MainBusArrangements> acceptedArrangements);

    // FUnknown
    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID interfaceId, void** object) override;
    Steinberg::uint32 PLUGIN_API addRef() override;
    Steinberg::uint32 PLUGIN_API release() override;

    // IPluginFactory
    Steinberg::tresult PLUGIN_API getFactoryInfo (Steinberg::PFactoryInfo* info) override;
    Steinberg::int32 PLUGIN_API countClasses() override;
    Steinberg::tresult PLUGIN_API getClassInfo (Steinberg::int32 index, Steinberg::PClassInfo* info) override;
    Steinberg::tresult PLUGIN_API createInstance (Steinberg::FIDString cid,
                                                  Steinberg::FIDString interfaceId,
                                                  void** object) override;

    // IPluginFactory2
    Steinberg::tresult PLUGIN_API getClassInfo2 (Steinberg::int32 index, Steinberg::PClassInfo2* info) override;

    // IPluginFactory3
    Steinberg::tresult PLUGIN_API getClassInfoUnicode (Steinberg::int32 index, Steinberg::PClassInfoW* info) override;
    Steinberg::tresult PLUGIN_API setHostContext (Steinberg::FUnknown* context) override;

private:
    ~GuardedFactory();

    /** True for the class of the component that processes audio. */
    bool isAudioComponent (Steinberg::FIDString cid);

    const Steinberg::IPtr<Steinberg::IPluginFactory> factory;
    const Steinberg::FUnknownPtr<Steinberg::IPluginFactory2> factory2;
    const Steinberg::FUnknownPtr<Steinberg::IPluginFactory3> factory3;
    const std::vector<MainBusArrangements> accepted;
    std::atomic<Steinberg::uint32> references { 1 };
};
} // namespace orv::vst3
