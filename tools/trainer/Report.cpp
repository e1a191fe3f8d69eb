/*
 * Loads the trained networks of both sounds in both sizes, runs them and the reference sounds
 * through the same measurements, and writes the results as a Markdown table or as columns for
 * plotting. The table has rows measured on held-out voice, when there is any, and rows measured on
 * test signals. A network is turned into the same kind of process as a reference sound, so one
 * measuring function serves both and their figures can be compared directly.
 */
#include "Report.h"

#include "Measurements.h"

#include <cmath>
#include <fstream>
#include <iomanip>
#include <map>
#include <ostream>

namespace trainer
{
namespace
{
namespace fs = std::filesystem;

// The row label in writeVoiceRows spells these levels out by hand, so the two have to change
// together.
constexpr std::array voiceLevelsDb { -50.0, -35.0, -20.0, -8.0 };
// The loudness row names these positions in its label as percentages, also by hand.
constexpr std::array knobPositions { 0.0, 0.25, 0.5, 0.75, 1.0 };

// The name serves both as the start of the network's file name and as the first column of the
// table; mod selects the matching drive and makeup curves in the measurements.
struct Sound
{
    const char* name;
    SoundSettings settings;
    bool mod;
};

const std::array sounds { Sound { "rec", recSound(), false }, Sound { "mod", modSound(), true } };

// Fixed notation keeps the column uniform: -12.34 becomes "-12.3", and a small value never turns
// into an exponent.
std::string number (double value, int decimals = 1)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision (decimals) << value;
    return text.str();
}

// For example, "rec-large.json" inside the networks folder.
fs::path fileOf (const fs::path& networks, const Sound& sound, const char* size)
{
    return networks / (std::string (sound.name) + "-" + size + ".json");
}

// Measures each sound in two passes: first the error against the reference with all voices joined,
// at several levels, then the loudness change for each speaker alone.
void writeVoiceRows (std::ostream& out, const fs::path& networks, const std::vector<Recording>& heldOut)
{
    for (const auto& sound : sounds)
    {
        auto large = ProductNetwork::load (fileOf (networks, sound, "large"));
        auto small = ProductNetwork::load (fileOf (networks, sound, "small"));
        const auto reference = processOf (sound.settings);
        std::array<std::string, 2> esrCells;
        std::array<double, 2> esrMeans {};
        auto agreement = 0.0;

        for (const auto level : voiceLevelsDb)
        {
            const auto voice = voicePassage (heldOut, level);
            const auto target = reference (voice);
            const auto largeOutput = processOf (large) (voice);
            const auto smallOutput = processOf (small) (voice);
            // Index 0 is the large network and index 1 the small one, here and in the two arrays
            // that collect the results.
            const std::array esr { esrDb (largeOutput, target), esrDb (smallOutput, target) };

            for (size_t i = 0; i < 2; ++i)
            {
                esrCells[i] += (esrCells[i].empty() ? "" : ", ") + number (esr[i]);
                // This averages the decibel figures themselves, so each level counts equally,
                // however loud it is.
                esrMeans[i] += esr[i] / voiceLevelsDb.size();
            }

            // Here the large network's output is the target, so the figure tells how closely the
            // two sizes match, whatever their distance from the reference.
            agreement += esrDb (smallOutput, largeOutput) / voiceLevelsDb.size();
        }

        out << "| " << sound.name << " | ESR on held-out voice at -50, -35, -20, -8 dBFS RMS, large | " << esrCells[0]
            << " (mean " << number (esrMeans[0]) << ") dB |\n";
        out << "| " << sound.name << " | the same, small | " << esrCells[1] << " (mean " << number (esrMeans[1])
            << ") dB |\n";
        out << "| " << sound.name << " | small against large, mean over those levels | " << number (agreement)
            << " dB |\n";

        // Each held-out speaker by itself: the loudness must hold for every voice, not only on average.
        std::map<std::string, std::vector<Recording>> bySpeaker;

        for (const auto& recording : heldOut)
            bySpeaker[recording.speaker].push_back (recording);

        // Runs every speaker at every knob position and keeps only the extremes, so a single voice
        // that strays shows up in the range.
        const auto loudnessRange = [&] (const Process& process)
        {
            // Starting values beyond any plausible change, so that the first result replaces both.
            // With no speakers they would be printed as they are, which the check for an empty set
            // in writeMeasurementTable prevents.
            auto lowest = 100.0, highest = -100.0;

            for (const auto& [speaker, recordings] : bySpeaker)
            {
                const auto voice = voicePassage (recordings, -20.0, 10.0);

                for (const auto knob : knobPositions)
                {
                    const auto change = wetLoudnessChangeDb (process, sound.mod, voice, knob);
                    lowest = std::min (lowest, change);
                    highest = std::max (highest, change);
                }
            }

            return number (lowest) + " to " + number (highest);
        };

        // The reference does not depend on the network size, so its range is worked out once and
        // printed in both rows.
        const auto referenceRange = loudnessRange (processOf (sound.settings));

        for (const auto* size : { "large", "small" })
        {
            auto network = ProductNetwork::load (fileOf (networks, sound, size));
            out << "| " << sound.name << " | wet loudness against the input, each of " << bySpeaker.size()
                << " held-out voices at -18 LUFS, drive 0, 25, 50, 75, 100 %, " << size << " | "
                << loudnessRange (processOf (network)) << " dB (reference " << referenceRange << ") |\n";
        }
    }
}

// Needs no recordings. The tone measurements use the build chosen by default for this processor,
// while the recovery and rest checks repeat over all the builds that it can run.
void writeSignalRows (std::ostream& out, const fs::path& networks)
{
    for (const auto& sound : sounds)
    {
        const auto reference = processOf (sound.settings);

        for (const auto* size : { "large", "small" })
        {
            auto network = ProductNetwork::load (fileOf (networks, sound, size));
            const auto process = processOf (network);
            const auto row = [&] (const std::string& what, const std::string& value)
            { out << "| " << sound.name << " | " << what << ", " << size << " | " << value << " |\n"; };

            std::string tilt;

            // The gain difference is taken within one level, so it shows the brightness at that
            // level apart from the overall gain. The cell then reads like "a (reference b); c
            // (reference d)", with the quiet level first, as in the label.
            for (const auto level : { -50.0, -10.0 })
            {
                const auto tiltOf = [&] (const Process& p)
                { return sineGainDb (p, 10000.0, level) - sineGainDb (p, 1000.0, level); };
                tilt += (tilt.empty() ? "" : "; ") + number (tiltOf (process)) + " (reference "
                        + number (tiltOf (reference)) + ")";
            }

            row ("10 kHz over 1 kHz at -50; -10 dBFS", tilt + " dB");
            row ("THD, 1 kHz at -12 dBFS",
                 number (harmonicDistortionPercent (process, 1000.0, -12.0), 2) + " % (reference "
                     + number (harmonicDistortionPercent (reference, 1000.0, -12.0), 2) + " %)");
            row ("aliasing below 20 kHz, 5 kHz; 9.1 kHz at -6 dBFS",
                 number (aliasingDb (process, 5000.0, -6.0)) + "; " + number (aliasingDb (process, 9100.0, -6.0))
                     + " dBc (reference " + number (aliasingDb (reference, 5000.0, -6.0)) + "; "
                     + number (aliasingDb (reference, 9100.0, -6.0)) + ")");
            // The sound's own delay is passed on so that the dry signal is shifted to match the
            // wet one; otherwise the late output would itself cause dips in the mix.
            row ("deepest dip of the 50 % mix",
                 number (deepestMixDipDb (process, sound.mod, sound.settings.delaySamples), 2) + " dB");

            auto slowest = 0.0;
            auto largest = 0.0f;
            auto restsAtZero = true;

            // The builds compute with different instruction sets and may round differently, so
            // each is loaded and tested by itself, and the worst result is what the row shows.
            for (const auto level : buildsOfThisProcessor())
            {
                auto build = ProductNetwork::load (fileOf (networks, sound, size), level);
                const auto seconds = recoverySeconds (build);
                // A negative time means that the output never settled, and it sticks: results of
                // 0.2, -1 and 0.1 leave -1, where a plain maximum would report 0.2.
                slowest = seconds < 0.0 || slowest < 0.0 ? -1.0 : std::max (slowest, seconds);
                // Every build gets the same number of starts and the same seed, so the results are
                // comparable and repeat from run to run.
                largest = std::max (largest, largestStateAfterRandomStarts (build, 40, 1));

                // The comparison is exact on purpose of the row's claim: one value that is not
                // zero, in any build, turns the answer to "no".
                for (const auto* values : { &build.getRestingState().h, &build.getRestingState().c })
                    for (const auto value : *values)
                        restsAtZero = restsAtZero && value == 0.0f;

                restsAtZero = restsAtZero && build.getSilenceOutput() == 0.0f;
            }

            row ("back under -100 dBFS after DC, squares, a Nyquist tone and +24 dBFS, every build",
                 slowest < 0.0 ? "not within 2 s" : number (slowest, 3) + " s");
            // std::to_string prints six decimals, so a value below 0.0000005 shows as 0.000000.
            row ("largest state value after 2 s of silence from 40 random states, every build",
                 std::to_string (largest));
            row ("settled state and silence output exactly zero", restsAtZero ? "yes" : "no");
        }
    }
}
} // namespace

void writeMeasurementTable (std::ostream& out, const fs::path& networks, const std::vector<Recording>& heldOut)
{
    out << "| sound | measurement | result |\n|---|---|---|\n";

    // Without recordings the voice rows are left out, and the table still holds the signal rows.
    if (! heldOut.empty())
        writeVoiceRows (out, networks, heldOut);

    writeSignalRows (out, networks);
}

// Writes two files per sound, one over input level and one over frequency, with plain columns
// separated by spaces and a header line that starts with #.
void writePlotData (const fs::path& folder, const fs::path& networks)
{
    fs::create_directories (folder);

    for (const auto& sound : sounds)
    {
        auto large = ProductNetwork::load (fileOf (networks, sound, "large"));
        auto small = ProductNetwork::load (fileOf (networks, sound, "small"));
        // This order sets the order of the columns and has to agree with the header lines of both
        // files.
        const std::array processes { processOf (sound.settings), processOf (large), processOf (small) };

        std::ofstream byLevel (folder / (std::string (sound.name) + "-level.dat"));
        byLevel << "# input dBFS, gain dB at 1 kHz: reference, large, small\n";

        // The bound lies slightly above 6 so that the last point, +6 dBFS, is surely included;
        // this gives 44 rows.
        for (auto level = -80.0; level <= 6.01; level += 2.0)
        {
            byLevel << level;

            for (const auto& process : processes)
                byLevel << ' ' << sineGainDb (process, 1000.0, level);

            byLevel << '\n';
        }

        std::ofstream byFrequency (folder / (std::string (sound.name) + "-frequency.dat"));
        byFrequency << "# Hz, gain dB at -50 and at -20 dBFS: reference, large, small\n";

        for (int point = 0; point <= 40; ++point)
        {
            // The points are spaced evenly on a logarithmic axis from 20 Hz to 40 kHz, then
            // rounded to a multiple of 10 Hz, so that any stretch of whole tenths of a second
            // holds whole periods. Point 20 is 894.4 Hz and becomes 890. At the low end neighbours
            // can fall together: points 0 and 1 both give 20 Hz.
            const auto frequency = std::round (20.0 * std::pow (2000.0, point / 40.0) / 10.0) * 10.0;
            byFrequency << frequency;

            // Each row has six gains after the frequency: the three processes at -50 dBFS, then
            // the same three at -20.
            for (const auto level : { -50.0, -20.0 })
                for (const auto& process : processes)
                    byFrequency << ' ' << sineGainDb (process, frequency, level);

            byFrequency << '\n';
        }
    }
}
} // namespace trainer
