// Trains the product's networks on the reference sounds, and measures networks as the product runs them.

#include "modelpacker/NetworkJson.h"

#include "NetworkFile.h"
#include "Report.h"
#include "Training.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

using Options = std::map<std::string, std::string>;

// Reads the arguments after the command as pairs of name and value, and keys the map by the name
// without its two dashes. A name given twice keeps the later value.
Options parseOptions (int argc, char** argv)
{
    Options options;

    for (int i = 2; i + 1 < argc; i += 2)
    {
        const std::string name = argv[i];

        // Only the name of a pair is tested, never its value, so a value may begin with a dash, as
        // in --levels -60,0.
        if (name.rfind ("--", 0) != 0)
            throw std::invalid_argument ("expected an option, not " + name);

        options[name.substr (2)] = argv[i + 1];
    }

    return options;
}

// An empty fallback marks an option as required: without --sound this throws, while without --seed
// it returns "1". Optional settings with no natural default therefore pass a placeholder such as
// "-" or ",", which the caller recognises. A value that was given is returned as it is, even if
// empty.
std::string option (const Options& options, const std::string& name, const std::string& fallback = {})
{
    const auto found = options.find (name);

    if (found != options.end())
        return found->second;

    if (fallback.empty())
        throw std::invalid_argument ("--" + name + " is missing");

    return fallback;
}

std::vector<std::string> splitList (const std::string& text)
{
    std::vector<std::string> items;
    std::stringstream stream (text);

    // Empty items are dropped, so "," gives an empty list, and "1,,4" gives two items, which a
    // caller that counts them can refuse.
    for (std::string item; std::getline (stream, item, ',');)
        if (! item.empty())
            items.push_back (item);

    return items;
}

trainer::SoundSettings soundNamed (const std::string& name)
{
    if (name == "rec")
        return trainer::recSound();

    if (name == "mod")
        return trainer::modSound();

    throw std::invalid_argument ("--sound is rec or mod");
}

// Fills the settings from the options, loads the corpus, then trains and saves. Text that is no
// number makes std::stoi and its relatives throw, and main() reports that like any other failure.
int runTraining (const Options& options)
{
    trainer::TrainingSettings settings;
    settings.sound = soundNamed (option (options, "sound"));
    settings.hidden = std::stoi (option (options, "hidden"));
    settings.numSteps = std::stoll (option (options, "steps"));
    settings.seed = std::stoull (option (options, "seed", "1"));
    settings.stepsPerReport = std::stoll (option (options, "report-every", "500"));
    settings.chunkLength = std::stoi (option (options, "chunk", "1024"));
    // Only the exact word adam switches the eigenbasis off; any other value leaves it on.
    settings.useEigenbasis = option (options, "optimiser", "eigenbasis") != "adam";
    settings.inputScale = std::stof (option (options, "input-scale", "2"));
    settings.learningRate = std::stod (option (options, "rate", "0.002"));
    settings.cellPenalty = std::stof (option (options, "cell-penalty", "0.001"));
    settings.weightDecay = std::stod (option (options, "weight-decay", "0.01"));

    // The count is tested before the items are indexed. They fill LossWeights in the order of its
    // fields, so 1,1,4 means plain 1, emphasised 1 and residual 4.
    if (const auto weights = splitList (option (options, "loss-weights", "1,1,4")); weights.size() == 3)
        settings.lossWeights = { std::stod (weights[0]), std::stod (weights[1]), std::stod (weights[2]) };
    else
        throw std::invalid_argument ("--loss-weights takes three numbers: plain, emphasised, residual");

    if (settings.chunkLength < 16 || settings.chunkLength > 65536)
        throw std::invalid_argument ("--chunk takes a length from 16 to 65536 samples");

    const auto levels = splitList (option (options, "levels", "-80,3"));
    const auto tones = splitList (option (options, "tones", "20,20000"));

    // The size test comes first and stops the evaluation, so levels[1] is not touched in a shorter
    // list. Equal levels are refused too: the default -80,3 passes, while 3,3 and 3,-80 do not.
    if (levels.size() != 2 || std::stod (levels[0]) >= std::stod (levels[1]))
        throw std::invalid_argument ("--levels takes two levels in dBFS RMS, the lowest first");

    // Levels are in decibels and may be negative, but a frequency must lie above zero, hence the
    // additional test.
    if (tones.size() != 2 || std::stod (tones[0]) <= 0.0 || std::stod (tones[0]) >= std::stod (tones[1]))
        throw std::invalid_argument ("--tones takes two frequencies in Hz, the lowest first");

    settings.material.lowestDb = std::stod (levels[0]);
    settings.material.highestDb = std::stod (levels[1]);
    settings.material.lowestToneHz = std::stod (tones[0]);
    settings.material.highestToneHz = std::stod (tones[1]);

    // "-" means that the option was not given, and the shares that the settings start with stay in
    // force.
    if (const auto shares = option (options, "shares", "-"); shares != "-")
    {
        const auto items = splitList (shares);

        if (items.size() != settings.material.shares.size())
            throw std::invalid_argument ("--shares takes six numbers: voice, vowel, tone, noise, silence, abuse");

        // A negative share counts as 0, and so does a nan, because std::max keeps its first
        // argument when the comparison is false.
        for (size_t i = 0; i < items.size(); ++i)
            settings.material.shares[i] = std::max (0.0, std::stod (items[i]));

        // Tested after the clamping, so -1,0,0,0,0,0 fails just like six zeros. The shares need
        // not add up to 1 to pass.
        if (std::accumulate (settings.material.shares.begin(), settings.material.shares.end(), 0.0) <= 0.0)
            throw std::invalid_argument ("--shares needs a kind of segment that comes at all");
    }

    // "-" again stands for an option not given, which leaves startingWeights untouched. From the
    // file, only the weights are taken; the other settings still come from the options.
    if (const auto start = option (options, "start", "-"); start != "-")
    {
        std::ifstream file (start);
        settings.startingWeights = tools::readNetworkJson (file).weights;
    }

    // Fetched before the recordings are loaded, so that a missing --output ends the run at once
    // and not at the first save, after a stretch of training.
    const fs::path output = option (options, "output");
    const auto corpus =
        trainer::Corpus::load (option (options, "material"), splitList (option (options, "held-out", ",")));
    // std::endl flushes, so the line shows before the long training starts, even when the output
    // goes to a pipe or a file.
    std::cout << corpus.training.size() << " recordings to learn from, " << corpus.heldOut.size() << " kept back"
              << std::endl;

    // Captures by reference, which holds because output and settings outlive the call of train().
    const auto save = [&] (const trainer::Weights& weights)
    { trainer::writeNetworkFile (output, settings.hidden, weights); };

    const auto weights = trainer::train (settings, corpus,
                                         [&] (const trainer::TrainingProgress& progress, const trainer::Weights& sofar)
                                         {
                                             std::cout << "step " << progress.step << "  loss " << progress.meanLoss
                                                       << "  ESR " << progress.meanEsrDb << " dB  "
                                                       << progress.samplesPerSecond / 1.0e6 << " M samples/s"
                                                       << std::endl;
                                             // Each report hands the weights so far to the same
                                             // output path, so a run that is stopped early need
                                             // not lose all its work.
                                             save (sofar);
                                         });
    // Training may go on after the last report, so the weights that train() returns are saved as
    // well.
    save (weights);
    return EXIT_SUCCESS;
}
int runMeasurement (const Options& options)
{
    // Without --held-out, the lone comma splits into an empty list of names. Only the recordings
    // kept back go into the table; those for training are not used here.
    const auto corpus =
        trainer::Corpus::load (option (options, "material", "-"), splitList (option (options, "held-out", ",")));
    trainer::writeMeasurementTable (std::cout, option (options, "networks"), corpus.heldOut);
    return EXIT_SUCCESS;
}

int runPlots (const Options& options)
{
    trainer::writePlotData (option (options, "output"), option (options, "networks"));
    return EXIT_SUCCESS;
}
} // namespace

// Each known command returns from inside the try block. A missing or unknown one falls through to
// the usage text, whereas an exception, such as one for a missing option, prints just its own
// message. Both end in EXIT_FAILURE.
int main (int argc, char** argv)
{
    // argv[1] is read only when it was given; otherwise the empty command matches none of the
    // three below.
    const std::string command = argc > 1 ? argv[1] : "";

    try
    {
        if (command == "train")
            return runTraining (parseOptions (argc, argv));

        if (command == "measure")
            return runMeasurement (parseOptions (argc, argv));

        if (command == "plot")
            return runPlots (parseOptions (argc, argv));
    }
    catch (const std::exception& problem)
    {
        std::cerr << "orv_train: " << problem.what() << '\n';
        return EXIT_FAILURE;
    }

    std::cerr
        << "usage: orv_train train --sound rec|mod --hidden 16|24 --steps N --material FOLDER --output FILE.json\n"
           "                       [--seed N] [--held-out SPEAKER,...] [--report-every N] [--optimiser adam]\n"
           "                       [--rate R] [--input-scale S] [--start NETWORK.json] [--cell-penalty P]\n"
           "                       [--weight-decay D]\n"
           "                       [--loss-weights PLAIN,EMPHASISED,RESIDUAL]\n"
           "                       [--chunk SAMPLES] [--levels LOWEST,HIGHEST] [--tones LOWEST,HIGHEST]\n"
           "                       [--shares VOICE,VOWEL,TONE,NOISE,SILENCE,ABUSE]\n"
           "       orv_train measure --networks FOLDER [--material FOLDER --held-out SPEAKER,...]\n"
           "       orv_train plot --networks FOLDER --output FOLDER\n";
    return EXIT_FAILURE;
}
