#pragma once

#include <optional>

namespace bench
{
/** What one process finds the editor to cost, with an instance at 48 kHz and its editor in a window on a display. */
struct EditorFigures
{
    double firstOpenMs = 0.0; ///< The process's first opening: made, laid out in its window and drawn once.
    double reopeningMs = 0.0; ///< The median of the 49 openings after it, each closed again 0 to 150 ms later.
    double residentMb = 0.0;  ///< The process's resident memory with the editor open the first time.
    double growthMb = 0.0;    ///< How much that has grown with the editor open the 50th time.
    double coreShare = 0.0;   ///< The CPU time that the open editor adds, as a share of one core, audio playing.
};

/** The argument by which orv_bench runs as the probe. */
inline constexpr auto editorProbeArgument = "--editor-probe";

/** Run as a process of its own, on a display: measures and prints the figures, and returns the exit status. */
int runEditorProbe();

/** Starts this program as the probe, on a virtual display when there is no other, and reads its figures. */
std::optional<EditorFigures> probeEditor();
} // namespace bench
