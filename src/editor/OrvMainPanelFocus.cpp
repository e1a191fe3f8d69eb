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

void OrvMainPanel::stopOrderingFocus()
{
    // Whatever inside holds the keyboard focus gives it up now, while every component is whole: otherwise each child
    // that goes with the focus hands it to the panel, which asks a traverser for the next stop among children that
    // are half gone. The order is let go as well, so that any traverser made from here on orders as the standard one.
    if (hasKeyboardFocus (true))
        if (auto* const focused = getCurrentlyFocusedComponent())
            focused->giveAwayKeyboardFocus();

    focusOrder.reset();
}

void OrvMainPanel::orderFocus()
{
    auto& order = *focusOrder;
    order.clear();
    order.emplace_back (&header->getPresetScreen());

    for (const auto* name : headerButtons)
        order.emplace_back (uiLoader.getComponent (name));

    for (int i = 0; i < static_cast<int> (modeRows.size()); ++i)
        order.emplace_back (modeGroup != nullptr ? modeGroup->getButton (i) : nullptr);

    for (const auto& row : knobRows)
        order.emplace_back (uiLoader.getComponent (row.element));

    order.erase (std::remove (order.begin(), order.end(), nullptr), order.end());

    for (size_t i = 0; i < order.size(); ++i)
        order[i]->setExplicitFocusOrder (static_cast<int> (i) + 1);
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
