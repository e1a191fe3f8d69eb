#include "platform/ModuleFile.h"

#include <dlfcn.h>
#include <link.h>

namespace platform
{
std::filesystem::path moduleFile()
{
    Dl_info info {};
    link_map* module = nullptr;

    if (dladdr1 (reinterpret_cast<void*> (&moduleFile), &info, reinterpret_cast<void**> (&module), RTLD_DL_LINKMAP) == 0
        || module == nullptr || module->l_name == nullptr)
        return {};

    // The loader knows the program itself by no name, and a library by the one it was opened with.
    const std::filesystem::path opened = module->l_name[0] != '\0' ? module->l_name : "/proc/self/exe";
    std::error_code error;
    auto resolved = std::filesystem::canonical (opened, error);
    return error ? std::filesystem::path() : resolved;
}
} // namespace platform
