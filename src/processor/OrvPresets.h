#pragma once

#include "framework/presets/PresetCatalog.h"

/** The product's identity for its presets and its data folder. Only tests and benchmarks give an override. */
tarvik::PresetSpec makePresetSpec (const juce::File& dataFolderOverride);

/** The two embedded banks, made from the tables in assets/presets. Any thread but the audio thread. */
tarvik::PresetBank makeFactoryPresets();
tarvik::PresetBank makeArtistPresets();
