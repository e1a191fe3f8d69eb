#pragma once

#include "framework/state/WindowSizeMemory.h"
#include "processor/CurveField.h"

/** The product's settings, and the constants that it was voiced with. Two slots, each with its own history.

    The fields take the state's lock. The constants can be read on any thread, the audio thread included.
*/
class OrvState final : public tarvik::State
{
public:
    static constexpr auto code = "ORV";

    OrvState();
    ~OrvState() override;

    //==============================================================================
    /** This instance's low-latency/CPU mode. With fullQualityExports, read lock-free wherever the tier is decided. */
    tarvik::Field<bool> resampling { *this, "resampling", false, { .scope = tarvik::Scope::Session, .atomic = true } };

    /** A request rather than a setting: the processor answers true by clearing it and switching resampling on. */
    tarvik::Field<bool> quality { *this, "quality", false, { tarvik::Scope::Session } };

    /** Whether this instance leaves the low-latency/CPU mode while the host renders offline. */
    tarvik::Field<bool> fullQualityExports {
        *this, "fullQualityExports", true, { .scope = tarvik::Scope::Session, .atomic = true }
    };

    /** What a new instance takes for resampling. */
    tarvik::Field<bool> lowLatencyModeDefault { *this, "lowLatencyModeDefault", false, { tarvik::Scope::AppConfig } };

    /** What a new instance takes for fullQualityExports. */
    tarvik::Field<bool> fullQualityOffline { *this, "fullQualityOffline", true, { tarvik::Scope::AppConfig } };

    tarvik::WindowSizeMemory windowSizeMemory { *this, tarvik::WindowSizeMemory::Mode::perInstance };

    tarvik::Field<bool> tooltips { *this, "tooltips", true, { tarvik::Scope::AppConfig } };
    tarvik::Field<bool> showValues { *this, "showValues", true, { tarvik::Scope::AppConfig } };

    //==============================================================================
    // The networks. "Clean" is that of the Rec mode.
    const int cleanNetwork = registerTuningValue ("cleanNetwork", 0);
    const int modNetwork = registerTuningValue ("modNetwork", 0);
    const int cleanDelay = registerTuningValue ("cleanDelay", 0);
    const int modDelay = registerTuningValue ("modDelay", 0);
    const int neuralMath = registerTuningValue ("neuralMath", 0);

    // The gains before and after the network, in dB, as functions of the drive knob.
    const CurveField recDriveDb, recMakeupDb, modDriveDb, modMakeupDb;

    // The Rec mode's saturation.
    const int recSatShaper = registerTuningValue ("recSatShaper", 0);
    const int recSatTap = registerTuningValue ("recSatTap", 1);
    const float recSatDriveDb = registerTuningValue ("recSatDriveDb", 11.0f);
    const float recSatBias = registerTuningValue ("recSatBias", 0.1f);
    const float recSatDynBias = registerTuningValue ("recSatDynBias", 0.1f);
    const float recSatKnee = registerTuningValue ("recSatKnee", 0.35f);
    const float recSatMixFromPct = registerTuningValue ("recSatMixFromPct", 50.0f);
    const float recSatMixToPct = registerTuningValue ("recSatMixToPct", 100.0f);
    const float recSatMixMax = registerTuningValue ("recSatMixMax", 0.3f);
    const float recSatMixShape = registerTuningValue ("recSatMixShape", 1.0f);
    const float recSatCompDb = registerTuningValue ("recSatCompDb", 0.4f);
    const int recSatCompMode = registerTuningValue ("recSatCompMode", 0);
    const float recSatCompAmount = registerTuningValue ("recSatCompAmount", 0.5f);
    const float recSatAttackMs = registerTuningValue ("recSatAttackMs", 3.0f);
    const float recSatReleaseMs = registerTuningValue ("recSatReleaseMs", 120.0f);
    const float recSatDcHz = registerTuningValue ("recSatDcHz", 10.0f);

    // The rest of the chain.
    const float modeFadeMs = registerTuningValue ("modeFadeMs", 10.0f);
    const bool cpuGate = registerTuningValue ("cpuGate", true);
    const float cpuGateDb = registerTuningValue ("cpuGateDb", -120.0f);
    const float cpuGateCooldownMs = registerTuningValue ("cpuGateCooldownMs", 50.0f);
    const float dcBlockHz = registerTuningValue ("dcBlockHz", 5.0f);
    const float gainRampMs = registerTuningValue ("gainRampMs", 20.0f);
    const float mixRampMs = registerTuningValue ("mixRampMs", 20.0f);

    // The meter.
    const float meterIntegrationMs = registerTuningValue ("meterIntegrationMs", 1000.0f);
    const float meterMinDb = registerTuningValue ("meterMinDb", -30.0f);
    const float meterMaxDb = registerTuningValue ("meterMaxDb", 6.0f);
    const float meterRefreshHz = registerTuningValue ("meterRefreshHz", 39.0f);
    const float meterRefOffsetDb = registerTuningValue ("meterRefOffsetDb", 9.0f);
    const float meterDriveCompDb = registerTuningValue ("meterDriveCompDb", 9.5f);
};
