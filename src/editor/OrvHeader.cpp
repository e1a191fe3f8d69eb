/*
 * Connects the header strip's buttons and preset display to the processor's state and preset
 * manager. The buttons belong to the panel's layout and are looked up by name each time, while the
 * preset screen is made here and added to the main panel. A click changes the processor's state
 * and then calls refresh(), which reads everything back from that state, so the buttons keep no
 * state of their own. Developer commands drive the same preset manager and are registered for the
 * header's lifetime.
 */
#include "editor/OrvHeader.h"

#include "editor/OrvImageButton.h"
#include "editor/TooltipStore.h"
#include "framework/services/DevCommands.h"
#include "framework/ui/menus/MenuEntry.h"
#include "framework/ui/theme/TestId.h"
#include "processor/OrvProcessor.h"

#include <cmath>

namespace orv
{
namespace
{
constexpr auto language = "en";
constexpr int refreshHz = 10;
constexpr int flashToggles = 4;
constexpr int flashIntervalMs = 120;
constexpr float presetArrowInset = 0.34f;

/** The design line that an open preset menu hangs from, just under the header strip. */
constexpr int menuTopDesignY = 193;

// In the main panel's units. The screen ends at 183 (114 + 69), ten units above the line that its
// menu hangs from.
const juce::Rectangle<int> presetScreenBounds { 939, 114, 554, 69 };

// These must match the names in the layout, or the lookup finds no button. The numbers don't
// follow the slots: slot A is Button3, slot B is Button6.
constexpr auto undoButton = "Button1 Buttons", redoButton = "Button2 Buttons", slotAButton = "Button3 Buttons",
               copyToBButton = "Button4 Buttons", copyToAButton = "Button5 Buttons", slotBButton = "Button6 Buttons",
               settingsButton = "Button7 Buttons";

// removeCommands() works from this list, so a command added in registerCommands() needs its name
// here too; otherwise its callback would stay registered after the header has gone.
constexpr auto commandNames = { "preset-menu", "preset-label",   "menu-rows",     "preset-save", "preset-rename",
                                "preset-dir",  "preset-missing", "preset-delete", "preset-load" };

// Joins the labels of the open menu entries into one reply, such as "Save|Save as"; with no
// entries it is an empty string.
juce::String openMenuRows()
{
    juce::StringArray rows;

    for (const auto& entry : tarvik::e2e::openMenuEntries())
        rows.add (entry.label);

    return rows.joinIntoString ("|");
}
} // namespace

OrvHeader::OrvHeader (OrvProcessor& processorToUse,
                      juce::Component& mainPanel,
                      TarvikLabs::UILoading::UILoader& panelLayout,
                      const TooltipStore& tooltips)
    : processor (processorToUse),
      presetBar (processor.presetManager),
      layout (&panelLayout),
      presetScreen (std::make_unique<tarvik::PresetScreen> ("preset"))
{
    presetBar.showSave = true;
    presetBar.showSaveAs = true;
    presetBar.showRename = false;
    presetBar.showDelete = false;
    presetBar.showRevert = true;
    presetBar.showImportExport = false;
    presetBar.showSetAsUserDefault = processor.wrapperType != juce::AudioProcessor::wrapperType_AAX;
    presetBar.showInitPatch = false;
    presetBar.showOpenUserFolder = true;
    presetBar.showFavourites = false;
    presetBar.showDefaultPreset = true;
    presetBar.userBankLabel = "User Presets";
    presetBar.menuAtLeastAnchorWidth = true;
    presetBar.maxMenuNameLength = 30;

    presetScreen->setBounds (presetScreenBounds);
    presetScreen->attach (presetBar);
    presetScreen->leftArrowInset = presetArrowInset;
    // The menu is moved to the design line each time the screen reports that it has opened.
    presetScreen->onMenuOpened = [this] { placeOpenMenu(); };
    tarvik::setTestId (*presetScreen, "preset");
    presetScreen->setTooltip (tooltips.get ("preset", language));
    // The panel only shows the screen; this object still owns it.
    mainPanel.addAndMakeVisible (*presetScreen);

    wireButtons (tooltips);
    registerCommands();

    // The timer's first tick is about 100 ms away, so the controls get their state here instead of
    // showing the layout's defaults until then.
    refresh();
    startTimerHz (refreshHz);
}

OrvHeader::~OrvHeader()
{
    // The timer and the commands both call into this object, so they are stopped before its
    // members are destroyed.
    stopTimer();
    removeCommands();
}

//==============================================================================
void OrvHeader::wireButtons (const TooltipStore& tooltips)
{
    // The argument is a step through the history: -1 goes back, 1 goes forward.
    wireButton (undoButton, "Undo", "undo", tooltips, [this] { undoOrRedo (-1); });
    wireButton (redoButton, "Redo", "redo", tooltips, [this] { undoOrRedo (1); });
    wireButton (slotAButton, "Snapshot A", "slotA", tooltips, [this] { selectSlot (0); });
    wireButton (slotBButton, "Snapshot B", "slotB", tooltips, [this] { selectSlot (1); });

    // Lit while their slot is active; screen readers announce them as toggles.
    for (const auto* name : { slotAButton, slotBButton })
        if (auto* const button = findButton (name))
            button->setToggleable (true);

    // Slots are numbered 0 for A and 1 for B. The button named last is the destination's, which
    // flashes to show where the copy went.
    wireButton (copyToBButton, "Copy A to B", "copyToB", tooltips,
                [this] { copySlot (0, 1, "Copy A to B", slotBButton); });
    wireButton (copyToAButton, "Copy B to A", "copyToA", tooltips,
                [this] { copySlot (1, 0, "Copy B to A", slotAButton); });
    wireButton (settingsButton, "Settings", "settings", tooltips,
                [this]
                {
                    if (onSettings)
                        onSettings();
                });
}

void OrvHeader::wireButton (const juce::String& name,
                            const juce::String& title,
                            const juce::String& tooltipId,
                            const TooltipStore& tooltips,
                            std::function<void()> onClick)
{
    auto* const button = findButton (name);

    // A button that the layout lacks is skipped, and the rest of the header works without it.
    if (button == nullptr)
        return;

    button->onClick = std::move (onClick);
    button->setTitle (title);
    button->setTooltip (tooltips.get (tooltipId, language));
    // The same id serves as the key of the help text and as the test id.
    tarvik::setTestId (*button, tooltipId);
}

juce::Button* OrvHeader::findButton (const juce::String& name) const
{
    // A component of another type gives null just as a missing one does, so callers must check the
    // result.
    return dynamic_cast<juce::Button*> (layout->getComponent (name));
}

juce::Component& OrvHeader::anchorFor (const juce::String& name)
{
    if (auto* const button = findButton (name))
        return *button;

    // The caller gets a component in any case, so a menu can still be opened when the layout has
    // no such button.
    return fallbackAnchor;
}

//==============================================================================
void OrvHeader::refresh()
{
    // Only reads the state and sets the controls to match, so it can run at any time and as often
    // as needed.
    auto& state = processor.state;

    if (auto* const button = findButton (undoButton))
        button->setEnabled (state.canUndo());

    if (auto* const button = findButton (redoButton))
        button->setEnabled (state.canRedo());

    const auto slot = state.getActiveSlot();

    // Without a notification, showing the active slot can't set off the button's click action and
    // select the slot again.
    if (auto* const button = findButton (slotAButton))
        button->setToggleState (slot == 0, juce::dontSendNotification);

    if (auto* const button = findButton (slotBButton))
        button->setToggleState (slot == 1, juce::dontSendNotification);

    // Only the copy away from the active slot is on show: with A active that is "Copy A to B",
    // with B active the reverse.
    if (auto* const button = findButton (copyToBButton))
        button->setVisible (slot == 0);

    if (auto* const button = findButton (copyToAButton))
        button->setVisible (slot == 1);

    presetScreen->refresh();
}

void OrvHeader::undoOrRedo (int steps)
{
    auto& state = processor.state;
    // At history index 5, undo asks for 4 and redo for 6. At the ends of the history refresh()
    // disables the matching button, so a click can't ask for a step beyond them.
    state.goToHistory (state.historyIndex() + steps);
    refresh();
}

void OrvHeader::selectSlot (int slot)
{
    processor.state.selectSlot (slot);
    refresh();
}

void OrvHeader::copySlot (int from, int to, const juce::String& label, const juce::String& flashedButton)
{
    processor.state.copySlot (from, to, label);
    refresh();

    // Only an OrvImageButton can flash; for another kind of button, or none, the copy is made
    // without the flash.
    if (auto* const destination = dynamic_cast<OrvImageButton*> (findButton (flashedButton)))
        destination->startFlash (flashToggles, flashIntervalMs);
}

//==============================================================================
juce::Component* OrvHeader::findOpenMenu() const
{
    // Searches the direct children of each ancestor of the preset screen, from the nearest
    // outwards, because the menu may be attached at any of these levels. The first visible child
    // named "menu" wins; a menu that is no child of an ancestor isn't found.
    for (auto* ancestor = presetScreen->getParentComponent(); ancestor != nullptr;
         ancestor = ancestor->getParentComponent())
        for (auto* child : ancestor->getChildren())
            if (child->isVisible() && child->getName() == "menu")
                return child;

    return nullptr;
}

void OrvHeader::placeOpenMenu()
{
    auto* const menu = findOpenMenu();

    if (menu == nullptr)
        return;

    // The menu's bounds are in its parent's units before its own transform; the transform's vertical scale brings the
    // distance to the design line into those units.
    const auto bounds = menu->getBounds();
    const auto scaleY = menu->getTransform().mat11;
    // With the menu's top at 183 and a vertical scale of 0.5, the distance of 10 becomes a shift
    // of 20. A scale of zero can't be divided by, so the distance is then used as it is.
    const auto shift =
        std::lround (static_cast<float> (menuTopDesignY - bounds.getY()) / (scaleY != 0.0f ? scaleY : 1.0f));
    // Only the vertical position changes; the menu keeps the left edge it opened with.
    menu->setTopLeftPosition (bounds.getX(), bounds.getY() + static_cast<int> (shift));
}

//==============================================================================
void OrvHeader::registerCommands()
{
    using Reply = tarvik::e2e::DevCommands::Reply;
    auto& commands = tarvik::e2e::DevCommands::instance();
    auto& manager = processor.presetManager;

    // A failure replies with its message, a success with the name of the preset that is current
    // afterwards, so the caller sees the outcome and not just its own argument.
    const auto displayNameReply = [&manager] (const juce::Result& result) -> Reply
    {
        if (result.failed())
            return { false, result.getErrorMessage() };

        return { true, manager.getCurrentPreset().displayName };
    };

    commands.add ("preset-menu",
                  [this] (const juce::String& argument) -> Reply
                  {
                      // Opens the menu through the screen's own hook, which may be unset; the
                      // search below then decides whether a menu is really there.
                      if (presetScreen->onOpen)
                          presetScreen->onOpen();

                      auto* const menu = findOpenMenu();

                      if (menu == nullptr)
                          return { false, "no menu open after opening it" };

                      if (argument == "rows")
                          return { true, openMenuRows() };

                      // Any argument but "rows" gets the position and size as "x,y,width,height",
                      // before the menu's own transform.
                      const auto b = menu->getBounds();
                      return { true, juce::StringArray { juce::String (b.getX()), juce::String (b.getY()),
                                                         juce::String (b.getWidth()), juce::String (b.getHeight()) }
                                         .joinIntoString (",") };
                  });

    commands.add ("preset-label", [this] (const juce::String&) -> Reply { return { true, presetScreen->getLabel() }; });
    commands.add ("menu-rows", [] (const juce::String&) -> Reply { return { true, openMenuRows() }; });

    // Saving and renaming take a name the user could have typed, so it is held to the same rules first.
    const auto withValidName =
        [this, &manager, displayNameReply] (std::function<juce::Result (const juce::String&)> act)
    {
        // The returned callback keeps its own copy of the action, since it outlives this function
        // call.
        return [this, &manager, displayNameReply, act = std::move (act)] (const juce::String& name) -> Reply
        {
            // The action runs only on a name that passes, so a refused name saves and renames
            // nothing and the reply carries the reason.
            auto result = manager.spec.validatePresetName (name, {});

            if (result.wasOk())
                result = act (name);

            refresh();
            return displayNameReply (result);
        };
    };

    commands.add ("preset-save",
                  withValidName ([&manager] (const juce::String& name) { return manager.saveAs (name); }));
    commands.add ("preset-rename",
                  withValidName ([&manager] (const juce::String& name) { return manager.renameCurrent (name); }));

    commands.add ("preset-dir",
                  [&manager] (const juce::String&) -> Reply {
                      return { true, manager.spec.userPresetFolder().getFullPathName() };
                  });

    commands.add ("preset-missing",
                  [&manager] (const juce::String&) -> Reply
                  {
                      // The file watch notices a lost file only every two seconds; the question is about now.
                      manager.checkCurrentFile();
                      // Read after the check above, which may have just changed the origin.
                      const auto missing = manager.getCurrentPreset().origin == tarvik::PresetOrigin::orphan;
                      return { true, missing ? "1" : "0" };
                  });

    commands.add ("preset-delete",
                  [this, &manager] (const juce::String&) -> Reply
                  {
                      const auto result = manager.deleteCurrent();
                      refresh();
                      // A successful result has an empty message, so success replies with empty
                      // text.
                      return { result.wasOk(), result.getErrorMessage() };
                  });

    commands.add ("preset-load",
                  [this, &manager, displayNameReply] (const juce::String& name) -> Reply
                  {
                      const auto& spec = manager.spec;
                      // A user preset is identified by its file's path relative to the user
                      // folder, so the name is first turned into a file and then into that path.
                      // Presets from other sources can't be loaded by this command.
                      const tarvik::PresetId id { tarvik::PresetId::Source::user,
                                                  spec.relativeUserPath (spec.userFileFor (name, {})) };
                      // The refresh that follows runs whether or not the load succeeded, so the
                      // header matches the manager either way.
                      const auto status = manager.loadPresetById (id);
                      refresh();
                      return displayNameReply (tarvik::toResult (status));
                  });
}

void OrvHeader::removeCommands()
{
    auto& commands = tarvik::e2e::DevCommands::instance();

    // Covers each name that registerCommands() adds, whose callbacks hold this header or its
    // processor's preset manager.
    for (const auto* name : commandNames)
        commands.remove (name);
}
} // namespace orv
