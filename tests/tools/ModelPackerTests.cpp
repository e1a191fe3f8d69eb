/*
 * Tests the model packer from outside, as a build would use it: each test writes a network as
 * JSON, runs the executable through the shell, and looks at its exit status, its error output and
 * the files in the folder. The good network is packed and read back with the configured key. The
 * bad ones are made from it by replacing one piece of text, so each has a single fault.
 */
#include "nn/model/ModelBlob.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
namespace fs = std::filesystem;
using testing::HasSubstr;

/** Runs the real executable, in a folder of the test's own. */
struct ModelPacker : testing::Test
{
    ModelPacker()
    {
        // Clears what an earlier run left, since the tests count the files here.
        fs::remove_all (folder);
        fs::create_directories (folder);
    }

    bool pack (const std::string& json, const std::string& output = "out.blob") const
    {
        // The temporary stream closes at the end of this statement, so the packer finds the whole
        // file.
        std::ofstream (folder / "in.json") << json;
        // The shell creates the log in the test's folder even if the packer prints nothing, so it
        // is part of every file count.
        return std::system (("cd '" + folder.string() + "' && '" MODEL_PACKER "' in.json " + output + " 2>log").c_str())
               == 0;
    }

    std::string read (const char* name) const
    {
        std::ifstream file (folder / name, std::ios::binary);
        return { std::istreambuf_iterator (file), {} };
    }

    // Counts folders as well as files, but does not look inside them.
    auto numFiles() const { return std::distance (fs::directory_iterator (folder), {}); }

    // Named after the running test, so that tests running in parallel do not clear each other's
    // files.
    const fs::path folder = fs::path (SCRATCH_FOLDER) / testing::UnitTest::GetInstance()->current_test_info()->name();
};

const std::string network = R"({ "inputs": 1, "hidden": 1, "layers": 1, "sampleRate": 96000, "residual": true,
                                 "weights": [ 0.1, -2, 3e-3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 ] })";

// Changes the first occurrence only. The original must occur in the network, or replace throws.
std::string networkWith (const std::string& original, const std::string& replacement)
{
    return std::string (network).replace (network.find (original), original.size(), replacement);
}

nn::ModelBlobKey keyFromBuildSetting()
{
    nn::ModelBlobKey key {};

    // Two hexadecimal digits make one byte: characters 6 and 7 give byte 3. The setting needs two
    // for every byte of the key.
    for (size_t i = 0; i < key.size(); ++i)
        key[i] = static_cast<std::uint8_t> (std::stoi (std::string (MODEL_BLOB_KEY).substr (2 * i, 2), nullptr, 16));

    return key;
}
} // namespace

TEST_F (ModelPacker, MakesTheSameBlobEveryTimeAndTheConfiguredKeyOpensIt)
{
    ASSERT_TRUE (pack (network));
    ASSERT_TRUE (pack (network, "again.blob"));

    const auto bytes = read ("out.blob");
    EXPECT_EQ (read ("again.blob"), bytes);

    const auto data =
        nn::readModelBlob (std::vector<std::uint8_t> (bytes.begin(), bytes.end()), keyFromBuildSetting()).value();
    EXPECT_EQ (data.descriptor, (nn::ModelDescriptor { 1, 1, 1, 96000.0, true }));
    EXPECT_THAT (data.weights, testing::ElementsAre (0.1f, -2, 0.003f, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16));
}

TEST_F (ModelPacker, SaysWhatIsWrongWithANetworkAndWritesNothing)
{
    // Weights are numbered from 0, so -2 is weight 1. 1e39 fits a double but not a float. null is
    // valid JSON but not a number, while NaN is not JSON at all and fails in the parser. 65537
    // would pass as 1 if it were cut to 16 bits before the range check.
    const std::array<const char*, 3> cases[] {
        { ", 16 ]", " ]", "takes 16 weights, not 15" },
        { "-2", "1e39", "weight 1 is not a finite" },
        { "-2", "null", "weight 1 is not a finite" },
        { "-2", "NaN", "parse error at line 2" },
        { R"("hidden": 1)", R"("hidden": 65537)", R"("hidden" must be a whole number from 1 to 4096)" },
        { R"("layers": 1)", R"("layers": 1.5)", R"("layers" must be a whole number)" },
        { R"("residual")", R"("residue")", R"("residual" is missing)" },
    };

    for (const auto& [original, replacement, message] : cases)
    {
        EXPECT_FALSE (pack (networkWith (original, replacement))) << replacement;
        EXPECT_THAT (read ("log"), HasSubstr (message));
        // Just in.json and the log, which each run overwrites: no output, not even a partial one.
        EXPECT_EQ (numFiles(), 2) << replacement;
    }
}

TEST_F (ModelPacker, FailsWhenTheOutputCannotBeWritten)
{
    fs::create_directory (folder / "taken");

    // The first lies in a folder that does not exist, the second is itself a folder.
    for (const std::string output : { "missing/out.blob", "taken" })
    {
        EXPECT_FALSE (pack (network, output));
        EXPECT_THAT (read ("log"), HasSubstr ("cannot write " + output));
        // The input, the log and the folder "taken", so no temporary file stays behind either.
        EXPECT_EQ (numFiles(), 3);
    }
}
