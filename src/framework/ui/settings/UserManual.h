#pragma once

#include "platform/ModuleFile.h"

#include <juce_core/juce_core.h>

#include <cstddef>

namespace tarvik
{
/** The product's user manual, a PDF document: the copy that the installer put in place, or else the one built into the
    plug-in. Message thread only.
*/

/** The product name followed by " - User Manual.pdf". */
juce::String userManualFileName (const juce::String& productName);

/** Where the install puts the manual, seen from the module. For a module in the places that an install gives it, the
    application in "bin" or the VST3's shared object in its bundle in "lib/vst3", that is "share/doc" beside them, the
    product's name as a package would be named (its slug()), then userManualFileName(). For a module anywhere else, it
    is the program-files folder, "Tarvik", the product's folder, then userManualFileName(); an empty File when the
    system has no program-files folder.
*/
juce::File userManualFile (const juce::String& productName, const juce::File& module);

/** Opens the manual in the user's viewer for PDF documents, never running it as a program: the installed copy when
    there is one, else the built-in bytes, which are first copied to a folder in the temporary folder that nobody but
    this user can enter (a copy already there is used when it holds the same bytes). False when there is neither, or
    when the copy cannot be made or handed to the viewer; nothing is reported to the user.
*/
bool openUserManual (const juce::String& productName,
                     const void* data,
                     size_t size,
                     const juce::File& module = juce::File (platform::moduleFile().string()));
} // namespace tarvik
