#include "framework/ui/settings/InputMuteState.h"

namespace tarvik
{
namespace
{
/** Goes when the graphics library shuts down, before the checks for leaked objects, and not at some later point of
    the program's exit when the message system that its value lives on is gone.
*/
class InputMuteStateHolder : private juce::DeletedAtShutdown
{
public:
    ~InputMuteStateHolder() override { clearSingletonInstance(); }

    InputMuteState state;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (InputMuteStateHolder)
};

JUCE_IMPLEMENT_SINGLETON (InputMuteStateHolder)
} // namespace

InputMuteState& getInputMuteState()
{
    return InputMuteStateHolder::getInstance()->state;
}
} // namespace tarvik
