/*
 * Replaces the launcher with one that records requests, then calls the functions that open
 * documents, folders and web pages. Nothing opens on the desktop while the tests run. One test
 * checks what arrives for good targets, the other that bad ones are turned away before the
 * launcher is asked.
 */
#include "platform/Launcher.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
/** Records what would have been opened, and restores the desktop's launcher afterwards. */
struct RecordingLauncher
{
    // The stored function holds this object's address, so a recorder must stay where it was built.
    // It returns true to make the calls report success.
    RecordingLauncher()
    {
        platform::setLauncher (
            [this] (const platform::LaunchRequest& request)
            {
                requests.push_back (request);
                return true;
            });
    }

    ~RecordingLauncher() { platform::setLauncher ({}); }

    std::vector<platform::LaunchRequest> requests;
};
} // namespace

TEST (Launcher, EachRequestReachesTheLauncherWithItsKindAndFullPath)
{
    const juce::TemporaryFile temporary;
    const auto file = temporary.getFile();
    // TemporaryFile only picks a name; writing to it creates the file, without which the requests
    // would be refused.
    ASSERT_TRUE (file.replaceWithText ("x"));
    RecordingLauncher recorder;

    EXPECT_TRUE (platform::openDocument (file));
    EXPECT_TRUE (platform::openFolder (file.getParentDirectory()));
    EXPECT_TRUE (platform::revealInFileBrowser (file));
    EXPECT_TRUE (platform::openWebPage ("https://example.com/products"));

    // Stops on a wrong count, because the lines below index into the list.
    ASSERT_EQ (recorder.requests.size(), 4u);
    EXPECT_EQ (recorder.requests[0].kind, platform::LaunchKind::document);
    EXPECT_EQ (recorder.requests[0].target, file.getFullPathName());
    EXPECT_EQ (recorder.requests[1].kind, platform::LaunchKind::folder);
    EXPECT_EQ (recorder.requests[1].target, file.getParentDirectory().getFullPathName());
    EXPECT_EQ (recorder.requests[2].kind, platform::LaunchKind::reveal);
    EXPECT_EQ (recorder.requests[3].kind, platform::LaunchKind::webPage);
}

TEST (Launcher, WhatCannotBeOpenedNeverReachesTheLauncher)
{
    RecordingLauncher recorder;
    const auto missing = juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("no such file.pdf");

    EXPECT_FALSE (platform::openDocument (missing));
    // The folder exists, but it is not a document.
    EXPECT_FALSE (platform::openDocument (juce::File::getSpecialLocation (juce::File::tempDirectory)));
    EXPECT_FALSE (platform::openFolder (missing));
    EXPECT_FALSE (platform::revealInFileBrowser (missing));

    // An empty text, two schemes other than the web's, something a command could take for an
    // option, and an address without a scheme.
    for (const auto* address : { "", "file:///etc/passwd", "javascript:alert(1)", "--help", "example.com" })
        EXPECT_FALSE (platform::openWebPage (address)) << address;

    EXPECT_TRUE (recorder.requests.empty());
}
