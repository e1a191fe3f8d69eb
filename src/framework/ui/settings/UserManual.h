#pragma once

#include <juce_core/juce_core.h>

#include <cstddef>

namespace tarvik
{
/** The product's user manual, a PDF document: the copy that the installer put in place, or else the one built into the
    plug-in. Message thread only.
*/

/** The product name followed by " - User Manual.pdf". */
juce::String userManualFileName (const juce::String& productName);

/** Where the installer puts the manual: the program-files folder, "Tarvik", the product's folder, then
    userManualFileName(). An empty File when the system has no program-files folder.
*/
juce::File userManualFile (const juce::String& productName);

/** Opens the manual in the user's viewer for PDF documents, never running it as a program: the installed copy when
    there is one, else the built-in bytes, which are first copied to a folder in the temporary folder that nobody but
    this user can enter (a copy already there is used when it holds the same bytes). False when there is neither, or
    when the copy cannot be made or handed to the viewer; nothing is reported to the user.
*/
bool openUserManual (const juce::String& productName, const void* data, size_t size);
} // namespace tarvik
