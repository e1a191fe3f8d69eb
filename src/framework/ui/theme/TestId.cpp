#include "framework/ui/theme/TestId.h"

namespace tarvik
{
void setTestId (juce::Component& c, juce::StringRef id)
{
    static const juce::Identifier testId { "test-id" };
    c.getProperties().set (testId, juce::String (id));

    // A component id that others already look the component up by stays as it is.
    if (c.getComponentID().isEmpty())
        c.setComponentID (id);
}
} // namespace tarvik
