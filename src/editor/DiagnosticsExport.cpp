/*
 * Picks a folder for a diagnostics report, builds a dated file name in it and writes the text
 * there in one atomic step. The three functions are independent: the caller passes the result of
 * one on to the next.
 */
#include "editor/DiagnosticsExport.h"

#include "framework/services/BuildInfo.h"
#include "framework/services/Files.h"

namespace orv
{
juce::File diagnosticsFolder()
{
    // This path is built from the home folder, so it may not exist and is checked before use.
    const auto downloads =
        tarvik::childFile (juce::File::getSpecialLocation (juce::File::userHomeDirectory), "Downloads");

    return downloads.isDirectory() ? downloads : juce::File::getSpecialLocation (juce::File::userDesktopDirectory);
}

juce::File diagnosticsFile (const juce::File& folder, juce::Time when)
{
    return tarvik::childFile (folder, tarvik::getBuildInfo().name + " diagnostics "
                                          + when.formatted ("%Y-%m-%d %H.%M.%S") + ".txt");
}

juce::Result writeDiagnostics (const juce::File& target, const juce::String& text)
{
    // Whether the folder could be made shows in the write.
    target.getParentDirectory().createDirectory();

    // A report with "a\r\nb" is written as "a\nb"; a lone "\r" stays.
    const auto bytes = text.replace ("\r\n", "\n").toStdString();

    if (tarvik::writeFileAtomically (target, bytes).wasOk())
        return juce::Result::ok();

    return juce::Result::fail ("Couldn't write " + target.getFullPathName() + " (no write access?)");
}
} // namespace orv
