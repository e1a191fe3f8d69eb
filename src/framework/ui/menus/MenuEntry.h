#pragma once

#include <juce_core/juce_core.h>

#include <functional>
#include <vector>

namespace tarvik::e2e
{
/** One item of the open menu, as end-to-end tests see it: its label with the names of the sub-menus that lead to it,
    each followed by "/", and what choosing it does.
*/
struct MenuEntry
{
    juce::String label;
    std::function<void()> action;
    bool enabled = true;
};

/** The entries of the menu that is open, from when it is shown until its result has arrived; empty when none is.
    Message thread only.
*/
std::vector<MenuEntry>& openMenuEntries();
} // namespace tarvik::e2e
