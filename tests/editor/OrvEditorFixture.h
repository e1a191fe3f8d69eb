#pragma once

#include "../framework/ui/theme/ThemeFixture.h"
#include "EditorFixture.h"

#include "editor/OrvEditor.h"
#include "platform/Launcher.h"
#include "support/Threads.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace test
{
/** The product's editor in a window of its own, on an instance with its own data folder and a home folder of the
    test's; nothing that it asks the desktop to open is opened, only recorded.
*/
class OrvEditorTest : public ::testing::Test
{
protected:
    OrvEditorTest()
    {
        handInFonts();
        platform::setLauncher (
            [this] (const platform::LaunchRequest& request)
            {
                launched.push_back (request);
                return true;
            });
    }

    ~OrvEditorTest() override
    {
        editors.clear();
        dispatchPendingMessages();
        platform::setLauncher ({});
    }

    OrvEditor& open (OrvProcessor& p)
    {
        auto& editor = *editors.emplace_back (std::make_unique<OrvEditor> (p));
        window.addAndMakeVisible (editor);
        return editor;
    }

    OrvEditor& open() { return open (*processor); }

    void close (OrvEditor& editor)
    {
        std::erase_if (editors, [&editor] (const auto& e) { return e.get() == &editor; });
        dispatchPendingMessages();
    }

    HomeFolder home;
    Instances instances;
    std::unique_ptr<OrvProcessor> processor = instances.make();
    HeadlessWindow window;
    std::vector<platform::LaunchRequest> launched;
    std::vector<std::unique_ptr<OrvEditor>> editors;
};
} // namespace test
