#pragma once

/** A block at the engine rate: the samples from startSample to startSample + numSamples of each channel, in place. */
struct EngineBlock
{
    float* const* channels = nullptr;
    int numChannels = 0;
    int startSample = 0;
    int numSamples = 0;
};
