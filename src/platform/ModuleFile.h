#pragma once

#include <filesystem>

namespace platform
{
/** The file of the module that holds this code, with every link on the way resolved: the plug-in's shared object
    inside its bundle, or the application itself. Empty when the system cannot tell. Any thread.
*/
std::filesystem::path moduleFile();
} // namespace platform
