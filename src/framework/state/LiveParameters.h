#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <span>
#include <vector>

namespace tarvik
{
/** Turns the host parameters into a value tree and back.

    The trees have the form of an AudioProcessorValueTreeState's own: a "PARAM" child for each parameter, in the order
    of their ids, with an "id" and a "value" in the parameter's units. But that object's tree is never touched: its
    timer changes it on the message thread, and its lock is taken before the parameters' locks, which a gesture holds.

    Any thread but the audio thread. Default-constructed, it has no parameters and gives invalid trees.
*/
class LiveParameters
{
public:
    /** Picks parameters by id. */
    using Filter = std::function<bool (const juce::String&)>;

    static bool everyParameter (const juce::String&) { return true; }

    LiveParameters() = default;
    explicit LiveParameters (juce::AudioProcessorValueTreeState&);

    /** In the host's order. */
    std::span<juce::RangedAudioParameter* const> getAll() const { return inHostOrder; }

    /** The current values. Takes no lock. */
    juce::ValueTree capture (const Filter& = everyParameter) const;

    /** Sets the parameters for which the tree has a finite value, and tells the host of those that change. */
    void apply (juce::ValueTree values, const Filter& = everyParameter) const;

    /** Gives a tree from outside the form of a captured one. A parameter that it lacks gets its default, and one whose
        value is not finite gets the value that it has in `previous`.
    */
    juce::ValueTree complete (const juce::ValueTree& saved, const juce::ValueTree& previous) const;

    /** A copy of `values` that also has those entries of `source` that name none of our parameters. They come from a
        later version, and should still be there when the project goes back to it.
    */
    juce::ValueTree withUnknownEntries (const juce::ValueTree& values, const juce::ValueTree& source) const;

    void resetToFactoryDefaults (const Filter&) const;

    /** Tells the host every parameter's value, without changing any. */
    void announce() const;

private:
    using ValueSource = std::function<double (const juce::RangedAudioParameter&)>;

    bool hasParameter (const juce::String& id) const;
    juce::ValueTree createTree (const Filter&, const ValueSource&) const;

    juce::Identifier treeType;
    std::vector<juce::RangedAudioParameter*> inHostOrder, inIdOrder;
};
} // namespace tarvik
