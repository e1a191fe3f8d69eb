#include "host/EditorSession.h"

#include <gtest/gtest.h>

#include <map>

namespace test
{
namespace
{
/** The desktop's openers and file choosers, stood in for: an opener succeeds, a chooser is cancelled. */
juce::File putStandIns (const juce::File& folder)
{
    for (const auto& [name, status] :
         std::map<juce::String, int> { { "xdg-open", 0 }, { "zenity", 1 }, { "kdialog", 1 } })
    {
        const auto file = folder.getChildFile (name);
        putFile (file, "#!/bin/sh\nexit " + std::to_string (status) + "\n");
        file.setExecutePermission (true);
    }

    return folder;
}

juce::String pathWithStandIns (const juce::File& folder)
{
    return putStandIns (folder).getFullPathName() + ":" + juce::SystemStats::getEnvironmentVariable ("PATH", {});
}

/** The preset menu's "Save As..." counted from its last item, the disabled ones passed over as the keys pass them. */
constexpr int saveAsFromTheEnd = 2;

/** Shares of the editor's pixels that change when a menu or a dimming overlay opens over the panel. */
constexpr float menuChange = 0.01f, overlayChange = 0.5f;
} // namespace

EditorSession::EditorSession() : path ("PATH", pathWithStandIns (home / "stand-ins"))
{
    // Listening from before the module is first loaded.
    StderrWatch::instance();
    hosted.emplace();
    editorWindow.emplace (*hosted);
}

EditorSession::~EditorSession()
{
    removePlugin();
}

void EditorSession::removePlugin()
{
    editorWindow.reset();
    hosted.reset();
}

void EditorSession::reloadPlugin()
{
    removePlugin();
    settle();
    hosted.emplace();
    editorWindow.emplace (*hosted);
}

void EditorSession::moveTo (juce::Point<float> design)
{
    input::moveTo (window().toScreen (design));
    settle (std::chrono::milliseconds (60));
}

void EditorSession::clickOn (juce::Point<float> design, int button)
{
    input::click (window().toScreen (design), button);
    settle();
}

void EditorSession::expectChange (const std::vector<juce::uint32>& before, float atLeast, const char* what)
{
    // A slow machine may take a moment to draw it.
    for (int look = 0; look < 20; ++look)
    {
        if (changedShare (before, window().grab()) >= atLeast)
            return;

        settle (std::chrono::milliseconds (100));
    }

    ADD_FAILURE() << what << " did not show";
}

void EditorSession::openMenuAt (juce::Point<float> design, const char* what)
{
    // The pointer is there first, so that the button's hover light is not taken for the menu.
    moveTo (design);
    const auto before = window().grab();
    clickOn (design);
    expectChange (before, menuChange, what);
}

void EditorSession::openMainMenu()
{
    openMenuAt (panel::mainMenuButton, "the main menu");
}

void EditorSession::openAbout()
{
    const auto before = window().grab();
    openMainMenu();
    input::key ("Down Return");
    settle();
    expectChange (before, overlayChange, "the about page");
}

void EditorSession::openSettings()
{
    // The card is found by what it keeps from being dimmed, so the panel is looked at with the pointer off the
    // buttons, where it will be while the card is open.
    moveTo (panel::emptyPart);
    beforeCard = window().grab();
    openMainMenu();
    moveTo (panel::emptyPart);
    input::key ("Up Return");
    settle();
    expectChange (beforeCard, overlayChange, "the settings card");
}

void EditorSession::openPresetMenu()
{
    openMenuAt (panel::presetName, "the preset menu");
}

void EditorSession::openSaveAs()
{
    const auto before = window().grab();
    openPresetMenu();
    for (int i = 0; i < saveAsFromTheEnd; ++i)
        input::key ("Up");

    input::key ("Return");
    settle();
    expectChange (before, overlayChange, "the Save As dialog");
}

juce::Point<int> EditorSession::findCardCloseButton()
{
    const auto after = window().grab();
    const auto bounds = window().screenBounds();
    const auto width = bounds.getWidth(), height = bounds.getHeight();

    if (after.size() != beforeCard.size() || after.size() != (size_t) (width * height))
        return bounds.getCentre();

    // The overlay lays black at a known alpha over the panel; the card is drawn over that.
    constexpr float undimmed = 0.35f;
    const auto isDimmed = [&] (size_t i)
    {
        for (const auto shift : { 0, 8, 16 })
        {
            const auto was = (float) ((beforeCard[i] >> shift) & 0xffu), now = (float) ((after[i] >> shift) & 0xffu);

            if (std::abs (now - was * undimmed) > 10.0f)
                return false;
        }

        return true;
    };

    std::vector<int> rowCounts ((size_t) height), columnCounts ((size_t) width);

    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (! isDimmed ((size_t) (y * width + x)))
            {
                ++rowCounts[(size_t) y];
                ++columnCounts[(size_t) x];
            }

    const auto span = [] (const std::vector<int>& counts, int least)
    {
        int first = -1, last = -1;

        for (int i = 0; i < (int) counts.size(); ++i)
            if (counts[(size_t) i] >= least)
                last = (first < 0 ? (first = i) : i);

        return juce::Range<int> (first, last + 1);
    };

    const auto rows = span (rowCounts, width / 5), columns = span (columnCounts, height / 5);
    const juce::Rectangle<int> card (columns.getStart(), rows.getStart(), columns.getLength(), rows.getLength());

    // The close glyph is the brightest thing in the card's top right corner, inside its outline.
    constexpr int outline = 4;
    const auto corner = card.withTrimmedLeft (card.getWidth() * 7 / 8)
                            .withHeight (card.getHeight() / 6)
                            .withTrimmedTop (outline)
                            .withTrimmedRight (outline);
    const auto brightness = [&] (int x, int y)
    {
        const auto pixel = after[(size_t) (y * width + x)];
        return (int) (pixel & 0xffu) + (int) ((pixel >> 8) & 0xffu) + (int) ((pixel >> 16) & 0xffu);
    };

    auto brightest = 0;

    for (int y = corner.getY(); y < corner.getBottom(); ++y)
        for (int x = corner.getX(); x < corner.getRight(); ++x)
            brightest = std::max (brightest, brightness (x, y));

    juce::Point<int> sum;
    int found = 0;

    for (int y = corner.getY(); y < corner.getBottom(); ++y)
        for (int x = corner.getX(); x < corner.getRight(); ++x)
            if (brightness (x, y) > brightest - 120)
            {
                sum += { x, y };
                ++found;
            }

    if (corner.isEmpty() || found == 0)
    {
        ADD_FAILURE() << "no close button in the card's corner, card at " << card.toString();
        return bounds.getCentre();
    }

    return bounds.getTopLeft() + sum / found;
}

void EditorSession::closeSettingsByItsButton()
{
    input::click (findCardCloseButton());
    settle();

    for (int look = 0; look < 20 && changedShare (beforeCard, window().grab()) >= overlayChange; ++look)
        settle (std::chrono::milliseconds (100));

    EXPECT_LT (changedShare (beforeCard, window().grab()), overlayChange) << "the card's close button left it open";
}

juce::Array<juce::File> EditorSession::filesNamed (const juce::String& name) const
{
    return home.root.findChildFiles (juce::File::findFiles, true, name + ".*");
}
} // namespace test
