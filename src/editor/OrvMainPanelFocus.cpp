// The keyboard focus order across the header, the mode buttons' group and the knobs.

#include "editor/OrvMainPanelParts.h"

#include <algorithm>

namespace orv
{
namespace
{
constexpr auto headerButtons = { "Button1 Buttons", "Button2 Buttons", "Button3 Buttons", "Button4 Buttons",
                                 "Button5 Buttons", "Button6 Buttons", "Button7 Buttons" };
} // namespace

using mainpanel::knobRows;
using mainpanel::modeRows;

void OrvMainPanel::orderFocus()
{
    focusOrder.clear();
    focusOrder.emplace_back (&header->getPresetScreen());

    for (const auto* name : headerButtons)
        focusOrder.emplace_back (uiLoader.getComponent (name));

    for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
        focusOrder.emplace_back (modeGroup != nullptr ? modeGroup->getButton (i) : nullptr);

    for (const auto& row : knobRows)
        focusOrder.emplace_back (uiLoader.getComponent (row.element));

    focusOrder.erase (std::remove (focusOrder.begin(), focusOrder.end(), nullptr), focusOrder.end());

    for (size_t i = 0; i < focusOrder.size(); ++i)
        focusOrder[i]->setExplicitFocusOrder (static_cast<int> (i) + 1);
}

std::unique_ptr<juce::ComponentTraverser> OrvMainPanel::createKeyboardFocusTraverser()
{
    return std::make_unique<ExplicitFocusOrder> (focusOrder, true);
}

std::unique_ptr<juce::ComponentTraverser> OrvMainPanel::createFocusTraverser()
{
    return std::make_unique<ExplicitFocusOrder> (focusOrder, false);
}
} // namespace orv
