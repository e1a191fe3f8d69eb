#include "NetworkFile.h"

#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace trainer
{
void writeNetworkFile (const std::filesystem::path& path, int hidden, std::span<const float> weights)
{
    auto temporary = path;
    temporary += ".partial";

    {
        std::ofstream file (temporary);
        file << "{ \"inputs\": 1, \"hidden\": " << hidden
             << ", \"layers\": 2, \"sampleRate\": 96000, \"residual\": false,\n  \"weights\": [";

        for (size_t i = 0; i < weights.size(); ++i)
        {
            // Nine significant digits give back every float exactly.
            char text[32];
            std::snprintf (text, sizeof (text), "%.9g", static_cast<double> (weights[i]));
            file << (i == 0 ? "" : ",") << (i % 8 == 0 ? "\n    " : " ") << text;
        }

        file << "\n  ] }\n";

        if (! file)
            throw std::runtime_error ("cannot write " + temporary.string());
    }

    std::filesystem::rename (temporary, path);
}
} // namespace trainer
