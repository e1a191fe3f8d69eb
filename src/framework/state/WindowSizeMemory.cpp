#include "framework/state/WindowSizeMemory.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

namespace tarvik
{
namespace
{
using Area = juce::Rectangle<int>;

std::vector<Area> findDisplayAreas()
{
    std::vector<Area> areas;

    for (const auto& display : juce::Desktop::getInstance().getDisplays().displays)
        areas.insert (display.isMain ? areas.begin() : areas.end(), display.userArea);

    return areas;
}

Area largestOf (std::span<const Area> areas)
{
    return std::ranges::max (areas, {}, [] (Area area) { return juce::int64 { area.getWidth() } * area.getHeight(); });
}

int fitWidth (int width, Area area, double shareOfArea, const WindowSizeMemory::Limits& limits)
{
    if (area.isEmpty())
        return width;

    const auto widest = std::min (area.getHeight() * shareOfArea * limits.aspectRatio, area.getWidth() * shareOfArea);
    return std::max (limits.minWidth, std::min (width, static_cast<int> (widest)));
}
} // namespace

WindowSizeMemory::WindowSizeMemory (State& state, Mode modeToUse)
    : rememberWindowSize (state, "rememberWindowSize", true, { Scope::AppConfig }),
      windowWidth (state, "windowWidth", 0, { Scope::AppConfig }),
      instanceWindowWidth (state, "instanceWindowWidth", 0, { Scope::Session }),
      mode (modeToUse)
{
}

int WindowSizeMemory::restoreWidth (int defaultWidth, int minWidth, int maxWidth, double aspectRatio)
{
    lastWidth = computeWidth ({ defaultWidth, minWidth, maxWidth, aspectRatio }, findDisplayAreas());
    editorDefaultWidth = defaultWidth;
    restored = true;
    return lastWidth;
}

void WindowSizeMemory::storeWidth (int width)
{
    if (! restored || width == lastWidth)
        return;

    lastWidth = width;

    if (mode == Mode::perInstance)
        instanceWindowWidth.set (width);
    else if (rememberWindowSize.get())
        windowWidth.set (width);
}

int WindowSizeMemory::computeWidth (const Limits& limits, std::span<const Area> displayAreas) const
{
    const auto remembered = rememberedWidth();
    const auto width =
        remembered.has_value() ? juce::jlimit (limits.minWidth, limits.maxWidth, *remembered) : limits.defaultWidth;

    if (displayAreas.empty())
        return width;

    return remembered.has_value() ? fitWidth (width, largestOf (displayAreas), 1.0, limits)
                                  : fitWidth (width, displayAreas.front(), 0.9, limits);
}

std::optional<int> WindowSizeMemory::rememberedWidth() const
{
    if (const auto width = instanceWindowWidth.get(); width > 0 && mode == Mode::perInstance)
        return width;

    if (const auto width = windowWidth.get(); width > 0 && (mode == Mode::perInstance || rememberWindowSize.get()))
        return width;

    return {};
}
} // namespace tarvik
