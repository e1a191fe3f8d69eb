#pragma once

#include "framework/presets/PresetManager.h"
#include "processor/OrvPresets.h"
#include "processor/OrvState.h"
#include "processor/Parameters.h"
#include "support/ParameterHost.h"

namespace test
{
/** The product's parameters, state and presets, wired up as in the plug-in but without the audio. */
class StateInstance : public ParameterHost
{
public:
    explicit StateInstance (const juce::File& dataFolderOverride)
        : ParameterHost (createParameterLayout()),
          presets (state, makePresetSpec (dataFolderOverride))
    {
        state.attachParameters (parameters);
        registerParameterTraits (state);
        state.setAppConfigFile (presets.spec.dataDirectory().getChildFile ("config.xml"), 0);
        presets.catalog.registerBank (makeFactoryPresets());
        presets.catalog.registerBank (makeArtistPresets());
    }

    OrvState state;
    tarvik::PresetManager presets;
};
} // namespace test
