#pragma once

#include "nn/model/ModelHolder.h"

#include <array>
#include <cstdint>
#include <vector>

/** Indices into the two network tables, clean (Rec) first, then mod. */
struct NetworkPair
{
    int clean = 0;
    int mod = 0;

    int operator[] (int network) const noexcept { return network == 0 ? clean : mod; }
    bool operator== (const NetworkPair&) const = default;
};

/** Which size of networks the engine runs. The names are what the engine reports itself as. */
enum class EngineTier : std::uint32_t
{
    high = 0,
    lowCpu = 1
};

constexpr const char* getEngineTierName (EngineTier tier) noexcept
{
    return tier == EngineTier::lowCpu ? "low-cpu" : "high";
}

/** A complete set of networks: for each of the two, one holder per channel, the state they start from and what they
    put out for silence. It is built and freed away from the audio thread and handed to the engine whole.
*/
struct NetworkConfig
{
    static constexpr int clean = 0, mod = 1, numNetworks = 2;

    NetworkPair requested; ///< What the tuning values asked for.
    NetworkPair effective; ///< What was built, after the tier put its smaller networks in.
    EngineTier tier = EngineTier::high;
    std::array<std::vector<nn::ModelHolder>, numNetworks> holders;
    std::array<nn::ModelSnapshot, numNetworks> primedState;
    std::array<float, numNetworks> silenceOffset {};

    NetworkConfig() = default;
    NetworkConfig (NetworkConfig&&) noexcept = default;
    NetworkConfig& operator= (NetworkConfig&&) noexcept = default;
    NetworkConfig (const NetworkConfig&) = delete;
    NetworkConfig& operator= (const NetworkConfig&) = delete;
};
