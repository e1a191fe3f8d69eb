// The developer commands through which end-to-end tests read the editor.

#include "editor/OrvEditor.h"

#include "framework/services/DevCommands.h"

namespace
{
const juce::Identifier testIdProperty { "test-id" };

/** The component itself, or else the first of its descendants, depth first in child order, with the test id. */
juce::Component* findByTestId (juce::Component& c, const juce::String& testId)
{
    // A component without a test id has none to match, not even an empty one.
    if (const auto* id = c.getProperties().getVarPointer (testIdProperty); id != nullptr && id->toString() == testId)
        return &c;

    for (auto* const child : c.getChildren())
        if (auto* const found = findByTestId (*child, testId))
            return found;

    return nullptr;
}
} // namespace

void OrvEditor::registerCommands()
{
    auto& commands = tarvik::e2e::DevCommands::instance();

    commands.add ("tooltip-for",
                  [this] (const juce::String& testId) -> tarvik::e2e::DevCommands::Reply
                  {
                      auto* const control = findByTestId (*this, testId);

                      if (control == nullptr)
                          return { false, "no such control" };

                      return { true, tooltipDisplay ? tooltipDisplay->tooltipFor (control) : juce::String() };
                  });

    commands.add ("needle",
                  [this] (const juce::String&) -> tarvik::e2e::DevCommands::Reply {
                      return { true, juce::String (mainPanel.getNeedleLevel(), 4) };
                  });

    commands.add ("meter",
                  [this] (const juce::String&) -> tarvik::e2e::DevCommands::Reply
                  {
                      const auto& state = orvProcessor.state;
                      const auto drive = orvProcessor.parameters.getRawParameterValue ("drive");
                      return { true, "offset=" + juce::String (state.meterRefOffsetDb, 2)
                                         + " comp=" + juce::String (state.meterDriveCompDb, 2)
                                         + " drive01=" + juce::String (drive != nullptr ? drive->load() : 0.0f, 4) };
                  });
}

void OrvEditor::removeCommands()
{
    for (const auto* name : commandNames)
        tarvik::e2e::DevCommands::instance().remove (name);
}
