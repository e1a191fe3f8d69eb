/*
 * Stands between the host and the product's processAudio(). prepareToPlay() sizes the bypass delay
 * lines and stores the block size and rate, by which processBlock() then times the host and cuts
 * up long blocks; processBlockBypassed() runs the delay lines instead. Apart from the audio, the
 * parameter tree is saved and restored as XML, bus layouts are checked against the BusSpec, and a
 * timer announces the parameter values that were kept.
 */
#include "framework/processor/Processor.h"

#include "framework/processor/RestoreVerdict.h"

#include <cmath>

namespace tarvik
{
// The base class is built first, so makeBusesProperties() reads the spec before it is moved into
// busSpec. The members follow in the order of their declaration: parameters must exist before
// getParameters() is searched, and the list before the timer that walks it.
Processor::Processor (juce::String processorName,
                      BusSpec spec,
                      juce::AudioProcessorValueTreeState::ParameterLayout layout,
                      const juce::Identifier& valueTreeType,
                      juce::UndoManager* undoManager)
    : juce::AudioProcessor (makeBusesProperties (spec)),
      parameters (*this, undoManager, valueTreeType, std::move (layout)),
      name (std::move (processorName)),
      busSpec (std::move (spec)),
      finiteOnlyParameters (findFiniteOnly (getParameters())),
      keptValueAnnouncer (keptValueAnnouncementHz,
                          [this]
                          {
                              for (auto* parameter : finiteOnlyParameters)
                                  parameter->announceIfKept();
                          })
{
}

// KeepsFiniteValue is unrelated to JUCE's parameter base, hence the dynamic_cast across;
// parameters of other kinds are skipped. The pointers are borrowed, as the processor owns its
// parameters.
std::vector<params::KeepsFiniteValue*>
Processor::findFiniteOnly (const juce::Array<juce::AudioProcessorParameter*>& all)
{
    std::vector<params::KeepsFiniteValue*> found;

    for (auto* parameter : all)
        if (auto* finiteOnly = dynamic_cast<params::KeepsFiniteValue*> (parameter))
            found.push_back (finiteOnly);

    return found;
}

juce::AudioProcessor::BusesProperties Processor::makeBusesProperties (const BusSpec& spec)
{
    // The first layout decides the main buses, so the list must not be empty.
    jassert (! spec.supportedLayouts.empty());
    const auto& [input, output] = spec.supportedLayouts.front();

    auto properties = juce::AudioProcessor::BusesProperties().withOutput ("Out", output, true);

    // The main input is added before the sidechain, which is therefore input bus 1, or 0 without a
    // main input. matchesSupportedLayout() counts on this order.
    if (input.size() > 0)
        properties = properties.withInput ("In", input, true);

    if (spec.sidechain.size() > 0)
        properties = properties.withInput ("Sidechain", spec.sidechain, true);

    if (spec.auxOutput.size() > 0)
        properties = properties.withOutput (spec.auxOutputName, spec.auxOutput, true);

    return properties;
}

void Processor::prepareToPlay (double sampleRate, int samplesPerBlock)
{
    // One line per output channel, each able to hold a second of audio: 48000 samples at 48 kHz.
    prepareBypassDelays (std::max (getTotalNumOutputChannels(), 1),
                         std::max (static_cast<int> (std::ceil (sampleRate)), 1));
    // The time between the last block and this prepare must not count as a stall.
    previousBlockEndMs = noBlockYet;
    hostPrepared = true;
    preparedBlockSize = std::max (samplesPerBlock, 0);
    preparedSampleRate = sampleRate;
}

void Processor::prepareBypassDelays (int lines, int maxDelay)
{
    bypassDelays.resize (static_cast<size_t> (std::max (lines, 0)));

    for (auto& line : bypassDelays)
        line.prepare (maxDelay);

    // Makes the next bypassed block jump to its delay rather than fade from 0.
    bypassDelaysPrimed = false;
}

void Processor::noteBlockTiming (int numSamples) noexcept
{
    // A block of 8192 samples at 48 kHz lasts 171 ms, so the gap is measured from where the previous block's audio
    // ran out, not from when it started. An offline render may take as long as it likes.
    const auto now = currentTimeMs();
    // Before the first prepare there is no stored rate, so the base class is asked.
    const auto rate = preparedSampleRate > 0.0 ? preparedSampleRate : getSampleRate();
    const auto durationMs = rate > 0.0 ? 1000.0 * numSamples / rate : 0.0;
    const auto previousEnd = previousBlockEndMs.exchange (now + durationMs);

    // With 480 samples at 48 kHz starting at 1000 ms, the audio runs out at 1010 ms. A next block
    // at 1100 ms is 90 ms late and no stall; one at 1170 ms is 160 ms late and is. noBlockYet has
    // to be ruled out, or the first block would seem to follow an immense gap.
    stalled = ! isRenderingNonRealtime() && previousEnd != noBlockYet && now - previousEnd > stallThresholdMs;
}

void Processor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const auto numSamples = buffer.getNumSamples();

    noteBlockTiming (numSamples);

    if (bypassFlags != nullptr)
    {
        if (auto* bypass = getBypassParameter())
        {
            const auto on = bypass->getValue() > 0.5f ? 1u : 0u;
            *bypassFlags = (*bypassFlags & ~1u) | on;
        }
    }

    const auto pieceSize = preparedBlockSize.load (std::memory_order_relaxed);

    // A size of 0 means not prepared yet, and the block goes through whole. So does an empty
    // block, which the loop below would never hand on.
    if (pieceSize < 1 || numSamples <= pieceSize)
    {
        processAudio (buffer, midi);
        return;
    }

    // Some hosts send longer blocks than they prepared for, and do not prepare again.
    for (int start = 0; start < numSamples; start += pieceSize)
    {
        // Refers to the host's own channel memory, so the product's output lands in place. With a
        // prepared size of 512, a block of 1000 becomes pieces of 512 and 488.
        juce::AudioBuffer<float> piece (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), start,
                                        std::min (pieceSize, numSamples - start));
        // Only the first piece comes after the host's gap, so the stall is cleared once that piece
        // is done.
        processAudio (piece, midi);

        // A later piece would have to come after the first one's events, but the product takes none.
        stalled = false;
    }
}

void Processor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    if (! hostPrepared)
        prepareBypassDelays (std::max (buffer.getNumChannels(), 1), 192000);

    const auto latency = std::max (getLatencySamples(), 0);
    // Channels beyond the number of lines are left as they came in.
    const auto numLines = std::min (buffer.getNumChannels(), static_cast<int> (bypassDelays.size()));

    for (int channel = 0; channel < numLines; ++channel)
    {
        auto& line = bypassDelays[static_cast<size_t> (channel)];
        // A latency longer than the line is cut to its capacity.
        line.setDelay (std::min (latency, line.getCapacity()), bypassDelaysPrimed);
        line.process (buffer.getWritePointer (channel), buffer.getNumSamples());
    }

    bypassDelaysPrimed = true;
}

void Processor::setNonRealtime (bool isNonRealtime) noexcept
{
    juce::AudioProcessor::setNonRealtime (isNonRealtime);
    // An atomic copy, as the host may call this on another thread than the one that reads it.
    nonRealtime = isNonRealtime;
}

void Processor::getStateInformation (juce::MemoryBlock& destination)
{
    // Without XML the destination is left untouched.
    if (const auto xml = parameters.copyState().createXml())
        copyXmlToBinary (*xml, destination);
}

void Processor::setStateInformation (const void* data, int sizeInBytes)
{
    // A product overrides restoreState() rather than this, so its answer gets reported whichever
    // version runs.
    RestoreVerdict::report (restoreState (data, sizeInBytes));
}

bool Processor::restoreState (const void* data, int sizeInBytes)
{
    const auto xml = getXmlFromBinary (data, sizeInBytes);

    // Data that does not hold JUCE's binary form of XML is refused here, before the parameters are
    // touched.
    if (xml == nullptr)
        return false;

    parameters.replaceState (juce::ValueTree::fromXml (*xml));
    return true;
}

bool Processor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    return matchesSupportedLayout (busSpec, layout);
}

bool Processor::matchesSupportedLayout (const BusSpec& spec, const BusesLayout& layout)
{
    // A bus that the layout lacks counts as one without channels, just like a disabled one.
    const auto busOrEmpty = [] (const juce::Array<juce::AudioChannelSet>& buses, int index)
    { return index < buses.size() ? buses.getReference (index) : juce::AudioChannelSet(); };

    if (spec.supportedLayouts.empty())
        return false;

    // Judged by the default layout, as in makeBusesProperties(), so that the bus indices agree.
    const auto hasInput = spec.supportedLayouts.front().first.size() > 0;
    const auto mainIn = hasInput ? busOrEmpty (layout.inputBuses, 0) : juce::AudioChannelSet();
    const auto mainOut = busOrEmpty (layout.outputBuses, 0);

    // Input and output must match as a pair: mono to mono and stereo to stereo do not allow mono
    // to stereo.
    if (std::find (spec.supportedLayouts.begin(), spec.supportedLayouts.end(), BusSpec::Layout { mainIn, mainOut })
        == spec.supportedLayouts.end())
        return false;

    if (spec.sidechain.size() > 0)
    {
        const auto sidechain = busOrEmpty (layout.inputBuses, hasInput ? 1 : 0);

        // The sidechain may be off, have its declared channels or be stereo; a mono one thus also
        // accepts a stereo feed.
        if (sidechain.size() > 0 && sidechain != spec.sidechain && sidechain != juce::AudioChannelSet::stereo())
            return false;
    }

    if (spec.auxOutput.size() > 0)
    {
        const auto aux = busOrEmpty (layout.outputBuses, 1);

        // The extra output has no such leeway: it is off or exactly as declared.
        if (aux.size() > 0 && aux != spec.auxOutput)
            return false;
    }

    return true;
}
} // namespace tarvik
