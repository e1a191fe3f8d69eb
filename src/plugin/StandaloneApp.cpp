// The standalone application: one instance playing through the computer's audio devices, in a window that holds only
// its editor. It starts where the last run stopped, and saves on every way out: the window's close button, a request
// from the desktop or the system, SIGINT or SIGTERM.

#include "platform/TerminationRequests.h"
#include "plugin/StandaloneRun.h"

#include <memory>

namespace
{
class StandaloneApp final : public juce::JUCEApplication
{
public:
    const juce::String getApplicationName() override { return JucePlugin_Name; }
    const juce::String getApplicationVersion() override { return JucePlugin_VersionString; }
    bool moreThanOneInstanceAllowed() override { return true; }

    void initialise (const juce::String&) override
    {
        run = std::make_unique<StandaloneRun> (StandaloneSettings::defaultFile(), [this] { systemRequestedQuit(); });
        terminationRequests = std::make_unique<platform::TerminationRequests> ([this] { systemRequestedQuit(); });
    }

    void shutdown() override
    {
        terminationRequests.reset();
        run.reset();
    }

    void systemRequestedQuit() override { quit(); }

    void anotherInstanceStarted (const juce::String&) override {}

private:
    std::unique_ptr<StandaloneRun> run;
    std::unique_ptr<platform::TerminationRequests> terminationRequests;
};
} // namespace

juce::JUCEApplicationBase* juce_CreateApplication();

juce::JUCEApplicationBase* juce_CreateApplication()
{
    return new StandaloneApp();
}
