// The VST3 module's factory entry point, in front of JUCE's.

// The build renames the entry point of JUCE's wrapper, compiled into the same target, by a definition that this file
// must not take.
#undef GetPluginFactory

#include "plugin/GuardedFactory.h"

extern "C" Steinberg::IPluginFactory* PLUGIN_API juceVst3GetPluginFactory();

extern "C" SMTG_EXPORT_SYMBOL Steinberg::IPluginFactory* PLUGIN_API GetPluginFactory()
{
    auto* juceFactory = juceVst3GetPluginFactory();

    if (juceFactory == nullptr)
        return nullptr;

    return new orv::vst3::GuardedFactory (Steinberg::IPtr<Steinberg::IPluginFactory> (juceFactory, false));
}
