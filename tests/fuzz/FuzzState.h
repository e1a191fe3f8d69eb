#pragma once

#include "support/StateInstance.h"

namespace fuzz
{
/** The product's state and presets on a data folder of their own, shared by the inputs of a run. It is made anew
    whenever its history, which has no limit, has grown long, so that a long run measures the inputs and not that.
    The data folder stays the same. Message thread.
*/
test::StateInstance& stateInstance();
} // namespace fuzz
