/*
 * Builds one state instance on the first call and replaces it, over the same folder, once its
 * history index passes 100.
 */
#include "FuzzState.h"

#include "support/Disk.h"

#include <memory>

namespace fuzz
{
test::StateInstance& stateInstance()
{
    constexpr int maxHistory = 100;
    static const test::TemporaryFolder folder;
    static auto instance = std::make_unique<test::StateInstance> (folder.root);

    // The new instance is built before the old one is destroyed; references from earlier calls
    // dangle from then on.
    if (instance->state.historyIndex() > maxHistory)
        instance = std::make_unique<test::StateInstance> (folder.root);

    return *instance;
}
} // namespace fuzz
