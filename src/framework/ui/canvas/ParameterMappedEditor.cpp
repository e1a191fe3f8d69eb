#include "framework/ui/canvas/ParameterMappedEditor.h"

#include "framework/ui/dialogs/DialogOverlay.h"

namespace tarvik
{
namespace
{
constexpr int tooltipDelayMs = 700;
} // namespace

ParameterMappedEditor::ParameterMappedEditor (juce::AudioProcessor& processorToEdit, ParameterMap& map)
    : juce::AudioProcessorEditor (processorToEdit),
      parameterMap (map),
      tooltipWindow (std::make_unique<ThemedTooltipWindow> (this, tooltipDelayMs))
{
    tooltipWindow->setOpaque (false);
}

ParameterMappedEditor::~ParameterMappedEditor() = default;

int ParameterMappedEditor::getControlParameterIndex (juce::Component& control)
{
    return parameterMap.findParameterIndex (control);
}

void ParameterMappedEditor::parentHierarchyChanged()
{
    // A click on a knob must not take the focus away from where the keyboard user left it.
    disableClickFocusRecursive (this);

    if (processor.wrapperType != juce::AudioProcessor::wrapperType_Standalone)
        return;

    // The application's window would otherwise take the focus itself, and keys would never reach the editor.
    if (auto* const top = getTopLevelComponent(); top != this)
        if (auto* const window = dynamic_cast<juce::ResizableWindow*> (top))
            window->setWantsKeyboardFocus (false);
}
} // namespace tarvik
