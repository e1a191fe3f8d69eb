/*
 * Formats a network's shape and its flat list of weights as JSON text in memory and hands the
 * finished bytes to the whole-file writer in one call, so nothing reaches the disk while the text
 * is still being built.
 */
#include "NetworkFile.h"

#include "common/WholeFile.h"

#include <charconv>
#include <sstream>

namespace trainer
{
void writeNetworkFile (const std::filesystem::path& path, int hidden, std::span<const float> weights)
{
    std::ostringstream json;
    json << "{ \"inputs\": 1, \"hidden\": " << hidden
         << ", \"layers\": 2, \"sampleRate\": 96000, \"residual\": false,\n  \"weights\": [";

    for (size_t i = 0; i < weights.size(); ++i)
    {
        // Nine significant digits give back every float exactly.
        char text[32];
        const auto written =
            std::to_chars (std::begin (text), std::end (text), weights[i], std::chars_format::general, 9).ptr;
        // The comma goes before each value but the first, so none trails at the end, and a new
        // line starts at values 0, 8, 16 and so on.
        json << (i == 0 ? "" : ",") << (i % 8 == 0 ? "\n    " : " ") << std::string_view (text, written);
    }

    json << "\n  ] }\n";

    const auto text = std::move (json).str();
    tools::writeWhole (path, { reinterpret_cast<const std::uint8_t*> (text.data()), text.size() });
}
} // namespace trainer
