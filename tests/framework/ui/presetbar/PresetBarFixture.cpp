/*
 * Sets up a preset bar over a library in a temporary folder and gives tests short ways to read and
 * drive it. The constructor replaces the file chooser and the desktop launcher with functions that
 * only record what was asked. Tests read the menu as text rows and the top dialog as one line, and
 * act by label or by handing over a file. Acting pumps the pending messages before it returns, so
 * results that arrive later through the queue can be checked directly.
 */
#include "PresetBarFixture.h"

#include "support/Threads.h"

namespace test
{
namespace
{
using PresetMenu = tarvik::Menu<tarvik::PresetId>;

// Walks the menu depth first and extends the prefix at each sub-menu, so Take in the folder Live
// of the user bank becomes "User Presets/Live/Take". Separators and headers give no row.
void describeItems (const PresetMenu& menu, const juce::String& prefix, std::vector<std::string>& rows)
{
    for (const auto& item : menu.items)
    {
        if (item.kind == PresetMenu::Kind::subMenu)
        {
            describeItems (*item.submenu, prefix + item.text + "/", rows);
            continue;
        }

        if (item.kind != PresetMenu::Kind::value && item.kind != PresetMenu::Kind::action)
            continue;

        rows.push_back (
            (prefix + item.text + (item.enabled ? "" : " (off)") + (item.ticked ? " (ticked)" : "")).toStdString());
    }
}
} // namespace

PresetBarTest::PresetBarTest() : StateInstance (root)
{
    controller.emplace (presets);
    controller->userBankLabel = "User Presets";
    controller->setDialogHost (host.get());
    controller->chooseFile = [this] (const tarvik::PresetFileRequest& request, auto onChosen)
    {
        fileRequests.push_back (request);
        // Only the callback of the latest request is kept, while fileRequests keeps them all.
        onFileChosen = std::move (onChosen);
    };

    // The launcher is not part of the controller and would outlast this fixture, so the previous
    // one is kept for the destructor to put back. Returning true reports each launch as a success.
    previousLauncher = platform::setLauncher (
        [this] (const platform::LaunchRequest& request)
        {
            launches.push_back (request);
            return true;
        });
}

PresetBarTest::~PresetBarTest()
{
    // The installed launcher captures this fixture and must not stay in place after it.
    platform::setLauncher (previousLauncher);
    controller.reset();
}

tarvik::Dialog* PresetBarTest::dialog() const
{
    auto* const overlay = topOverlay();
    return overlay != nullptr ? dynamic_cast<tarvik::Dialog*> (overlay->getContent()) : nullptr;
}

std::string PresetBarTest::describeDialog() const
{
    auto* const d = dialog();

    if (d == nullptr)
        return "(none)";

    juce::StringArray buttons;

    // getButton gives null past the last button, which ends the loop.
    for (size_t i = 0; d->getButton (i) != nullptr; ++i)
        buttons.add (d->getButton (i)->getButtonText());

    auto text = d->getTitle() + " | " + d->getDescription() + " | " + buttons.joinIntoString (", ");

    if (auto* const field = d->getTextField())
        text << " [" << field->getText() << "]";

    return text.toStdString();
}

void PresetBarTest::answer (const juce::String& buttonLabel, std::optional<juce::String> text)
{
    auto* const d = dialog();
    ASSERT_NE (d, nullptr) << "no dialog to answer with " << buttonLabel;

    if (text.has_value())
        d->getTextField()->setText (*text);

    for (size_t i = 0; d->getButton (i) != nullptr; ++i)
    {
        if (d->getButton (i)->getButtonText() == buttonLabel)
        {
            // The button's index is the dialog's result. The dialog may be gone once messages have
            // been pumped, so the loop is left at once and d is not used again.
            d->finish (static_cast<int> (i));
            dispatchPendingMessages();
            return;
        }
    }

    FAIL() << "no button " << buttonLabel << " in " << describeDialog();
}

std::vector<std::string> PresetBarTest::rows()
{
    std::vector<std::string> result;
    describeItems (menu(), {}, result);
    return result;
}

void PresetBarTest::choose (const juce::String& label)
{
    // Built afresh, so the entry reflects the current state. A disabled entry fails the test and
    // is not run.
    const auto built = menu();

    for (const auto& entry : built.entriesFor ({}, {}))
    {
        if (entry.label == label)
        {
            ASSERT_TRUE (entry.enabled) << label;
            entry.action();
            dispatchPendingMessages();
            return;
        }
    }

    FAIL() << "no entry " << label;
}

void PresetBarTest::chooseFile (const juce::File& file)
{
    ASSERT_TRUE (onFileChosen != nullptr);
    // The member is emptied before the callback runs, so each request is answered once and a
    // callback that asks for another file can store its own.
    std::exchange (onFileChosen, nullptr) (file);
    dispatchPendingMessages();
}
} // namespace test
