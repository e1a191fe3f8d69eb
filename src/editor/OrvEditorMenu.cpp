// The main menu, which opens under the header's settings button.

#include "editor/OrvEditor.h"

#include "framework/services/BuildInfo.h"
#include "framework/ui/menus/Menu.h"
#include "framework/ui/settings/UserManual.h"
#include "OrvManual.h"
#include "platform/Launcher.h"

namespace
{
/** The layout's name of the header's settings button. */
const juce::String settingsButtonName { "Button7 Buttons" };

/** Where the open menu's top right corner goes, on the canvas: just under the settings button. */
constexpr int menuRightOnCanvas = 2361;
constexpr int menuTopOnCanvas = 197;

const juce::String menuWindowName { "menu" };
} // namespace

tarvik::Menu<int> OrvEditor::buildMainMenu()
{
    tarvik::Menu<int> menu;
    menu.addAction ("About", [this] { showAboutDialog(); });
    menu.addAction ("User Manual",
                    []
                    {
                        const auto& manual = OrvManual::user_manual_pdf;
                        tarvik::openUserManual (tarvik::getBuildInfo().name, manual.data(), manual.size());
                    });
    menu.addAction ("See Our Products", [] { platform::openWebPage (tarvik::getBuildInfo().webSite); });
    menu.items.back().external = true;
    menu.addSeparator();
    menu.addAction ("Settings", [this] { showSettingsDialog(); });
    return menu;
}

void OrvEditor::showMainMenu()
{
    auto menu = buildMainMenu();
    auto& anchor = mainPanel.getHeader().anchorFor (settingsButtonName);
    auto style = tarvik::MenuStyle::embedded;
    juce::Component* parent = nullptr;

    if (auto* const presentation = tarvik::findMenuPresentation (&anchor))
    {
        style = presentation->menuStyle();
        parent = presentation->menuParent();
    }

    // Every item runs its own action.
    menu.showResolved (
        &anchor, [] (const int&) {}, style, parent);
    placeMainMenu();
}

void OrvEditor::placeMainMenu()
{
    for (auto* const child : getSurface().getChildren())
    {
        if (child->getName() != menuWindowName || ! child->isVisible())
            continue;

        // The menu is drawn through a transform of its own, and is moved in its own units.
        const auto bounds = child->getBoundsInParent();
        const auto transform = child->getTransform();
        const auto dx = juce::roundToInt ((float) (menuRightOnCanvas - bounds.getRight()) / transform.mat00);
        const auto dy = juce::roundToInt ((float) (menuTopOnCanvas - bounds.getY()) / transform.mat11);
        child->setTopLeftPosition (child->getPosition().translated (dx, dy));
        return;
    }
}
