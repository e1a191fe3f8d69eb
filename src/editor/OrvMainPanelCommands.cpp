// The developer commands through which end-to-end tests press the knobs and read the readouts.

#include "editor/OrvMainPanelParts.h"

#include "framework/services/DevCommands.h"

#include <algorithm>

namespace orv
{
using mainpanel::knobRows;

void OrvMainPanel::registerCommands()
{
    auto& commands = tarvik::e2e::DevCommands::instance();
    // The command list can hold these lambdas longer than the panel lives; the safe pointer turns
    // null then, and the command answers "no panel" instead of touching a dead object.
    const SafePointer<OrvMainPanel> self (this);

    commands.add ("alt-click",
                  [self] (const juce::String& id) -> tarvik::e2e::DevCommands::Reply
                  {
                      if (self == nullptr)
                          return { false, "no panel" };

                      for (size_t i = 0; i < knobRows.size(); ++i)
                      {
                          auto* const knob = self->knobs[i];

                          // The id is matched against the parameter id, not the element's name. A
                          // knob that the layout lacks is passed over and ends in the "unknown
                          // knob" reply.
                          if (knob == nullptr || id != knobRows[i].parameterId)
                              continue;

                          const auto now = juce::Time::getCurrentTime();
                          const auto centre = knob->getLocalBounds().toFloat().getCentre();
                          const juce::MouseEvent press (
                              juce::Desktop::getInstance().getMainMouseSource(), centre,
                              juce::ModifierKeys (juce::ModifierKeys::altModifier),
                              juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
                              juce::MouseInputSource::defaultRotation, juce::MouseInputSource::defaultTiltX,
                              juce::MouseInputSource::defaultTiltY, knob, knob, now, centre, now, 1, false);
                          // Calling mouseDown directly runs the knob's own handler but not the
                          // mouse listeners added to it, and no mouseUp follows. The event is a
                          // single click at the knob's centre with alt as its only modifier.
                          knob->mouseDown (press);
                          return { true, {} };
                      }

                      return { false, "unknown knob: " + id };
                  });

    commands.add ("readouts",
                  [self] (const juce::String& argument) -> tarvik::e2e::DevCommands::Reply
                  {
                      if (self == nullptr)
                          return { false, "no panel" };

                      auto& panel = *self;

                      if (argument == "press")
                      {
                          // The press stands for knob 0 only. With values switched off it is still
                          // recorded, but no readout step is run here.
                          panel.pressedKnob = 0;

                          if (panel.showValues)
                          {
                              panel.hoverKnob = 0;
                              panel.hoverMs = 0;
                              // Stepping at once, rather than waiting up to 60 ms for the timer,
                              // lets the reply below count the readouts as they are after the
                              // press.
                              panel.stepReadouts();
                          }
                      }
                      else if (argument == "release")
                      {
                          // The hover state is cleared along with the press, so that neither can
                          // keep a readout called for in the step that follows.
                          panel.pressedKnob = panel.hoverShownKnob = panel.hoverKnob = -1;
                          panel.stepReadouts();
                      }

                      // Any other argument changes nothing and just gets this report: with values
                      // on and one readout showing, it reads "enabled=1 visible=1".
                      const auto visible = std::count (panel.readoutVisible.begin(), panel.readoutVisible.end(), true);
                      return { true, "enabled=" + juce::String (panel.showValues ? 1 : 0)
                                         + " visible=" + juce::String (static_cast<int> (visible)) };
                  });
}

// The names must match those in registerCommands; one left behind would stay on offer and answer
// only "no panel".
void OrvMainPanel::removeCommands()
{
    auto& commands = tarvik::e2e::DevCommands::instance();
    commands.remove ("alt-click");
    commands.remove ("readouts");
}
} // namespace orv
