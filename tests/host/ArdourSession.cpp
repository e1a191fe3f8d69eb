/*
 * Plays a recording through the plug-in inside Ardour and hands back what the DAW exports. The
 * constructor scans the bundle, then has Ardour's Lua tool build a session with an instance on
 * each track. Each export works on a snapshot, a copy of that session's file: the recording is
 * written as a WAV file, the snapshot's XML is edited to play it on one track with the others
 * muted, and the export tool renders it. The first session file is not edited after it is made, so
 * one export leaves nothing behind for the next. A step that fails throws.
 */
#include "host/ArdourSession.h"

#include "host/HostedPlugin.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <stdexcept>

namespace test
{
namespace
{
// Where Debian puts the tools.
const juce::String scanner = "/usr/lib/ardour7/ardour-vst3-scanner", libraries = "/usr/lib/ardour7";
// Unlike the scanner, these two are given without a path and are looked up through PATH.
const juce::String scripting = "ardour7-lua", exporter = "ardour7-export";

// The script prints the mark as its last act, so finding it in the output shows that no assertion
// stopped the script on the way.
const juce::String sessionName = "session", madeMark = "session made";

/** The command, run with the DAW's libraries and the bundle's folder as the place where it looks for plug-ins. */
juce::StringArray withDawEnvironment (juce::StringArray command)
{
    // Running the command through env sets both variables for the child alone and leaves the
    // test's own environment untouched. The result reads: env, the two assignments, then the tool
    // and its arguments.
    command.insert (0, "env");
    command.insert (1, "LD_LIBRARY_PATH=" + libraries);
    command.insert (2, "VST3_PATH=" + HostedPlugin::bundle().getParentDirectory().getFullPathName());
    return command;
}

juce::String luaString (const juce::String& text)
{
    // Backslashes are doubled first; in the other order the ones put before the quotes would be
    // doubled too, and the quotes would end the string.
    return "\"" + text.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}

// Turns a parameter's id into the name that a host shows, since the script finds parameters by
// their labels.
const char* nameOf (const char* id)
{
    for (const auto& [parameterId, name] : hostParameters)
        if (juce::String (parameterId) == id)
            return name;

    // An unknown id fails here, before the DAW is started.
    throw std::invalid_argument (std::string ("no parameter ") + id);
}

/** Makes the session and adds the tracks, each with an instance whose parameters it finds by their names, wires its
    pins as the pin editor does, and saves. The parameters reach the instances through the engine's thread, which the
    pause before saving gives time to take them.
*/
constexpr const char* makingScript = R"lua(
AudioEngine:set_backend ("None (Dummy)", "", "")
local s = create_session (@FOLDER@, @SESSION@, @RATE@)
assert (s, "no session")

local audio = ARDOUR.DataType ("audio")

local function add (channels, name, values, count, strict, panned, secondOutput, inputOnBothPins)
  local route = s:new_audio_track (channels, 2, nil, 1, name, ARDOUR.PresentationInfo.max_order,
                                   ARDOUR.TrackMode.Normal, true):front ():to_route ()
  route:set_strict_io (strict)
  local insert = ARDOUR.LuaAPI.new_plugin (s, @PLUGIN@, ARDOUR.PluginType.VST3, "")
  assert (not insert:isnil (), "the plug-in was not found")
  route:add_processor_by_index (insert, 0, nil, true)
  local pins = insert:to_insert ()
  if secondOutput then
    assert (route:customize_plugin_insert (insert, 1, ARDOUR.ChanCount (audio, 2), pins:natural_input_streams ()),
            "no second output")
    local outputs = pins:output_map (0)
    outputs:set (audio, 1, 1)
    pins:set_output_map (0, outputs)
  end
  if inputOnBothPins then
    local inputs = pins:input_map (0)
    inputs:set (audio, 1, 0)
    pins:set_input_map (0, inputs)
  end
  local plugin = pins:plugin (0)
  local found = 0
  for i = 0, plugin:parameter_count () - 1 do
    local value = values[plugin:parameter_label (i)]
    if value ~= nil then
      ARDOUR.LuaAPI.set_processor_param (insert, i, value)
      found = found + 1
    end
  end
  assert (found == count, "a parameter was not found")
  route:panner_shell ():set_bypassed (not panned)
end

@TRACKS@
ARDOUR.LuaAPI.usleep (200000)
s:save_state ("", false, false, false, false, false)
close_session ()
print (@MADE@)
)lua";

// Writes one call of the script's add function, with the arguments in the order of its parameters.
// A mono track "A" without parameters and with every flag off becomes add (1, "A", {  }, 0, false,
// false, false, false).
juce::String luaTrack (const ArdourSession::Track& track)
{
    juce::StringArray values;

    // Values become entries of a Lua table keyed by name, each with nine decimals.
    for (const auto& [id, value] : track.parameters)
        values.add ("[" + luaString (nameOf (id)) + "] = " + juce::String (value, 9));

    // The last of these is the number of parameters, which the script compares with how many it
    // found, so a name that matches no label stops it.
    juce::StringArray arguments { juce::String (track.channels), luaString (track.name),
                                  "{ " + values.joinIntoString (", ") + " }",
                                  juce::String (static_cast<int> (track.parameters.size())) };

    // Four bare booleans that only their order tells apart: it has to stay that of add's last four
    // parameters.
    for (const auto on : { track.strictIo, track.panned, track.secondOutput, track.inputOnBothPins })
        arguments.add (on ? "true" : "false");

    return "add (" + arguments.joinIntoString (", ") + ")\n";
}

// Returns a reference or throws, so that calls can be nested without a null check at each level of
// the XML.
juce::XmlElement& childNamed (juce::XmlElement& parent, const juce::String& tag)
{
    if (auto* child = parent.getChildByName (tag))
        return *child;

    throw std::runtime_error ("the session has no " + tag.toStdString());
}

// As above, but picks the child by an attribute's value, such as the playlist that has the track's
// name.
juce::XmlElement& childWith (juce::XmlElement& parent, const juce::String& attribute, const juce::String& value)
{
    if (auto* child = parent.getChildByAttribute (attribute, value))
        return *child;

    throw std::runtime_error ("the session has no " + value.toStdString());
}
} // namespace

// Leaves a saved session in the folder, ready for any number of exports, or throws with the
// failing tool's output.
ArdourSession::ArdourSession (const juce::File& sessionFolder, double rate, std::vector<Track> sessionTracks)
    : folder (sessionFolder),
      sampleRate (rate),
      tracks (std::move (sessionTracks))
{
    // Scanning is a step of its own: the other tools only read what it found.
    run (withDawEnvironment ({ scanner, "-f", HostedPlugin::bundle().getFullPathName() }));

    // The script goes beside the session folder and not into it, as the DAW makes that folder
    // itself: for "work/take" it is "work/take.lua".
    const auto script = folder.getSiblingFile (folder.getFileName() + ".lua");
    juce::String trackLines;

    for (const auto& track : tracks)
        trackLines << luaTrack (track);

    // The replacements run one after another over the whole text, values already put in included,
    // so no folder or track name may contain a placeholder that is filled in later.
    script.replaceWithText (juce::String (makingScript)
                                .replace ("@FOLDER@", luaString (folder.getFullPathName()))
                                .replace ("@SESSION@", luaString (sessionName))
                                .replace ("@RATE@", juce::String (juce::roundToInt (sampleRate)))
                                .replace ("@PLUGIN@", luaString (HostedPlugin::pluginName))
                                .replace ("@TRACKS@", trackLines)
                                .replace ("@MADE@", luaString (madeMark)));
    // The exit status alone is not relied on here: the mark has to be in the output as well.
    run (withDawEnvironment ({ scripting, script.getFullPathName() }), madeMark);
}

// Looks for the scanner only, the one tool whose full path is known, and takes it to stand for the
// whole installation.
bool ArdourSession::isInstalled()
{
    return juce::File (scanner).existsAsFile();
}

// Works in the order copy, record, place, export, read. Files are named after the track, so
// exporting a track again replaces its earlier snapshot and recording.
juce::AudioBuffer<float> ArdourSession::exportTrack (const juce::String& trackName,
                                                     const juce::AudioBuffer<float>& recording)
{
    const auto snapshot = trackName + "-only";
    // Starts from the session as the script saved it. Editing a snapshot left by an earlier export
    // would add a second region and a second range to it.
    sessionFile (sessionName).copyFileTo (sessionFile (snapshot));

    const auto wav = writeRecording (snapshot, recording);
    placeRecording (snapshot, trackName, wav, recording.getNumChannels(), recording.getNumSamples());

    const auto mix = folder.getChildFile (snapshot + " mix.wav");
    // Exported as floating point, so that the samples are not rounded to integers and peaks above
    // full scale are not cut off.
    run (withDawEnvironment (
        { exporter, "-b", "float", "-o", mix.getFullPathName(), folder.getFullPathName(), snapshot }));

    juce::WavAudioFormat format;
    // The reader takes over the stream and deletes it, also when the format is not recognised,
    // hence the release.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        format.createReaderFor (mix.createInputStream().release(), true));

    if (reader == nullptr)
        throw std::runtime_error ("no mix was exported");

    // Channels and length come from the exported file, not from the recording, so a mono recording
    // may come back as a stereo mix.
    juce::AudioBuffer<float> buffer (static_cast<int> (reader->numChannels),
                                     static_cast<int> (reader->lengthInSamples));
    reader->read (&buffer, 0, buffer.getNumSamples(), 0, true, true);
    return buffer;
}

// Runs a tool to its end and throws, with everything it printed, if its exit status is not zero or
// the required text is absent. An empty text asks for the status alone.
void ArdourSession::run (const juce::StringArray& command, const juce::String& mustSay) const
{
    juce::ChildProcess process;

    if (! process.start (command))
        throw std::runtime_error ("could not start " + command.joinIntoString (" ").toStdString());

    // Read before the status is asked for: this lasts until the tool closes its output, and a tool
    // whose pipe nobody empties could stall.
    const auto output = process.readAllProcessOutput();

    if (process.getExitCode() != 0 || (mustSay.isNotEmpty() && ! output.contains (mustSay)))
        throw std::runtime_error (command.joinIntoString (" ").toStdString() + " failed:\n" + output.toStdString());
}

juce::File ArdourSession::writeRecording (const juce::String& snapshot, const juce::AudioBuffer<float>& recording) const
{
    // The folder inside the session where Ardour keeps its audio, so that the XML can name the
    // file without a path.
    const auto wav = folder.getChildFile ("interchange")
                         .getChildFile (sessionName)
                         .getChildFile ("audiofiles")
                         .getChildFile (snapshot + ".wav");
    // JUCE's file stream writes on at the end of an existing file, so a recording left from an
    // earlier export would stay in front of the new one.
    wav.deleteFile();

    juce::WavAudioFormat format;
    std::unique_ptr<juce::OutputStream> stream = wav.createOutputStream();

    // 32 bits are written as floating point, so the recording is kept exactly.
#if JUCE_MAJOR_VERSION >= 8
    const auto writer = format.createWriterFor (stream, juce::AudioFormatWriterOptions()
                                                            .withSampleRate (sampleRate)
                                                            .withNumChannels (recording.getNumChannels())
                                                            .withBitsPerSample (32));
#else
    // This version gets a bare pointer and owns the stream only if it returns a writer. On failure
    // the stream is still ours to delete, which is why it is released only after the check.
    const std::unique_ptr<juce::AudioFormatWriter> writer (format.createWriterFor (
        stream.get(), sampleRate, static_cast<unsigned int> (recording.getNumChannels()), 32, {}, 0));

    if (writer != nullptr)
        stream.release(); // The writer owns it now.
#endif

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (recording, 0, recording.getNumSamples()))
        throw std::runtime_error ("could not write " + wav.getFullPathName().toStdString());

    // The writer is destroyed on return, which completes the header and closes the file before the
    // DAW reads it.
    return wav;
}

/** Edits the saved session as the DAW itself would have saved it after an import: a source per channel of the file,
    a region of all of it at the start of the track's playlist, the session's range over it, and the other tracks
    muted.
*/
void ArdourSession::placeRecording (
    const juce::String& snapshot, const juce::String& trackName, const juce::File& wav, int channels, int length) const
{
    const auto file = sessionFile (snapshot);
    const auto session = juce::XmlDocument::parse (file);

    if (session == nullptr)
        throw std::runtime_error ("the session could not be read");

    auto idCounter = session->getIntAttribute ("id-counter");
    // Counts up before it hands out an id. From a counter of 500, a stereo recording gets 501 and
    // 502 for its sources, 503 for the region and 504 for the range.
    const auto newId = [&] { return juce::String (++idCounter); };

    // Positions and lengths count the tempo map's clock ticks, prefixed with "a" for audio time.
    const auto ticksPerSecond =
        childNamed (*session, "TempoMap").getStringAttribute ("superclocks-per-second").getLargeIntValue();
    // The product is 64 bits wide and is formed before the division, so that no fraction of a
    // second is lost. With 1000 ticks per second, 24000 samples at 48000 Hz give 24000 * 1000 /
    // 48000 = 500.
    const auto ticks = juce::String (length * ticksPerSecond / juce::roundToInt (sampleRate));

    auto& sources = childNamed (*session, "Sources");
    // Playlists are found by the track's name, so the script's tracks need names that differ.
    auto& region = *childWith (childNamed (*session, "Playlists"), "name", trackName).createNewChildElement ("Region");
    region.setAttribute ("name", snapshot);

    for (int c = 0; c < channels; ++c)
    {
        // Every source names the same file and differs from the others by its id and the channel
        // it reads, counted from 0.
        auto& source = *sources.createNewChildElement ("Source");
        const auto id = newId();

        // The first pair spells out its type because the list takes its element type from it; the
        // braces that follow are converted to that.
        for (const auto& [attribute, value] : { std::pair<const char*, juce::String> { "name", wav.getFileName() },
                                                { "origin", wav.getFileName() },
                                                { "type", "audio" },
                                                { "flags", "" },
                                                { "id", id },
                                                { "channel", juce::String (c) } })
            source.setAttribute (attribute, value);

        // The region refers to its sources by id, one numbered attribute per channel, so a stereo
        // one has source-0 and source-1.
        region.setAttribute ("source-" + juce::String (c), id);
        region.setAttribute ("master-source-" + juce::String (c), id);
    }

    // Region and file start together at zero and have the same length, and both fades are off so
    // that the edges of the recording are not altered.
    for (const auto& [attribute, value] : { std::pair<const char*, juce::String> { "id", newId() },
                                            { "type", "audio" },
                                            { "channels", juce::String (channels) },
                                            { "start", "a0" },
                                            { "position", "a0" },
                                            { "length", "a" + ticks + "@a0" },
                                            { "fade-in-active", "0" },
                                            { "fade-out-active", "0" } })
        region.setAttribute (attribute, value);

    auto& range = *childNamed (*session, "Locations").createNewChildElement ("Location");

    // Ends on the same tick as the region, so that the export covers the recording and no more.
    for (const auto& [attribute, value] : { std::pair<const char*, juce::String> { "id", newId() },
                                            { "name", "session" },
                                            { "start", "a0" },
                                            { "end", "a" + ticks },
                                            { "flags", "IsSessionRange" },
                                            { "locked", "0" },
                                            { "timestamp", "0" } })
        range.setAttribute (attribute, value);

    // Only the tracks have playlists; the master bus stays as it is.
    for (auto* route : childNamed (*session, "Routes").getChildWithTagNameIterator ("Route"))
        if (route->getStringAttribute ("name") != trackName && route->hasAttribute ("audio-playlist"))
        {
            // The session keeps the mute in two places, the control's value and the mute master's
            // state, and both are set so that they agree. A track that lacks either makes this
            // throw.
            childWith (*route, "name", "mute").setAttribute ("value", 1);
            childNamed (*route, "MuteMaster").setAttribute ("muted", 1);
        }

    // Stored last, after all ids are handed out, so that ids the DAW makes from here on do not
    // collide with them.
    session->setAttribute ("id-counter", idCounter);

    if (! session->writeTo (file))
        throw std::runtime_error ("the session could not be written");
}

juce::File ArdourSession::sessionFile (const juce::String& snapshot) const
{
    // A snapshot is a file beside the main one in the same folder: "A-only" gives "A-only.ardour",
    // and both share the folder's audio files.
    return folder.getChildFile (snapshot + ".ardour");
}
} // namespace test
