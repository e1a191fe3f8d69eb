#pragma once

#include "editor/TooltipStore.h"
#include "framework/ui/canvas/CanvasEditorBase.h"
#include "framework/ui/settings/SettingsSpec.h"
#include "processor/OrvState.h"

#include <functional>

namespace orv
{
/** The product's settings card: "Display" (tooltips, values, the window size) and "Processing" (the low-latency/CPU
    mode and full-quality exports, each with a default for new instances), a reset of all of these, and, when
    openAudioSettings is given, an "Audio Settings..." action that runs it.

    Every row reads and writes the state's fields when it is used, never a copy. The state, the editor and the
    tooltips must outlive the card, as they do when the card is shown inside the editor. Message thread only.
*/
tarvik::SettingsSpec makeSettingsSpec (OrvState& state,
                                       tarvik::CanvasEditorBase& editor,
                                       const TooltipStore& tooltips,
                                       std::function<void()> openAudioSettings);

/** What "Reset Defaults" does: the factory settings back in the state, and the editor at its default width. */
void resetSettings (OrvState& state, tarvik::CanvasEditorBase& editor);
} // namespace orv
