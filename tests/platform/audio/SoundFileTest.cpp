/*
 * Checks the path from JSON text to finished audio, and the errors raised along it. Recipes go
 * through a SoundLibrary and come back as clips, whose length, rate and peak are measured. A song
 * is parsed with ReadSoundFile, its notes are compared with a table, and the same piece is then
 * rendered to see that it loops. Broken texts must raise an error that names the file and the key
 * at fault. The last test writes WAV files to a temporary folder, reads them back and removes the
 * folder.
 */
#include "platform/audio/Sequencer.h"
#include "platform/audio/SignalOps.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace
{
// The recipe is the JSON value of one sound, without its name; the test wraps it in an object
// under the name "beep".
struct Length
{
    const char* name;
    const char* recipe;
    int rate;
    double seconds;
};
} // namespace

// The length follows from the envelopes, offsets and gate, or is fixed by "seconds".
TEST(SoundFile, RecipeBuildsAClipOfTheExpectedLengthAndPeak)
{
    // An envelope without sustain lasts attack plus decay, 0.01 + 0.2 = 0.21 s. An offset adds to
    // that, 0.3 + 0.001 + 0.1 = 0.401 s, and the longest layer decides. A held note lasts gate
    // plus release, 0.3 + 0.2 = 0.5 s. In the "fixed" case the 2 s decay is cut at 0.5 s.
    const Length cases[] = {
        {"decay",
         R"({"layers": [{"source": "sine", "freq": 440, "envelope": {"attack": 0.01, "decay": 0.2}}]})",
         48000, 0.21},
        {"fixed", R"({"seconds": 0.5, "layers": [{"source": "saw", "freq": 220, "envelope": {"decay": 2}}]})",
         48000, 0.5},
        {"offset layer", R"({"layers": [
            {"source": "sine", "freq": 440, "envelope": {"attack": 0.001, "decay": 0.05}},
            {"source": "noise", "offset": 0.3, "envelope": {"attack": 0.001, "decay": 0.1}}]})",
         48000, 0.401},
        {"held and released", R"({"gate": 0.3, "layers": [{"source": "square", "freq": 110,
            "envelope": {"attack": 0.01, "decay": 0.05, "sustain": 0.5, "release": 0.2}}]})",
         48000, 0.5},
        {"44.1 kHz", R"({"rate": 44100, "layers": [{"source": "triangle", "freq": 440,
            "envelope": {"attack": 0.01, "decay": 0.2}}]})",
         44100, 0.21},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case needs a library of its own, because they share the name "beep" and a library
        // refuses a second definition of a name.
        SoundLibrary library;
        library.LoadText(std::string(R"({"beep": )") + c.recipe + "}", "test.json");
        auto clip = library.Get("beep");
        EXPECT_EQ(clip->Name(), "beep");
        EXPECT_EQ(clip->Frequency(), c.rate);
        EXPECT_EQ(clip->Channels(), 1);
        // The tolerance of 2 ms is 96 frames at 48 kHz, which leaves room for rounding to whole
        // frames.
        EXPECT_NEAR(clip->Length(), c.seconds, 0.002);
        Signal s{clip->Frequency(), 1, 0};
        s.samples = clip->Samples();
        EXPECT_NEAR(signal_ops::Peak(s), 0.8913f, 1e-3) << "normalised to the default -1 dBFS";
        // This compares the handles and not the samples, so a second clip with equal content would
        // fail.
        EXPECT_EQ(library.Get("beep"), clip) << "built once";
    }
}

TEST(SoundFile, PartsBecomeNotesAndALoopIsExactlyItsLength)
{
    // A step is half a beat for the keys, so eight symbols fill a bar of four beats. "-" lengthens
    // the note before it by a step, "." rests, "+" joins notes into a chord, "!" accents and "%"
    // repeats the bar before. The drum steps by whole beats, with "x" a plain hit, "X" an accented
    // one and "g" a soft one.
    const char* text = R"({"song": {
        "type": "music", "tempo": 120, "beatsPerBar": 4, "tail": 2,
        "instruments": {
            "keys": {"layers": [{"source": "sine", "envelope": {"attack": 0.01, "decay": 0.5, "sustain": 0.8, "release": 1.5}}]},
            "drum": {"note": "C2", "layers": [{"source": "sine", "envelope": {"decay": 0.1}}]}},
        "tracks": {"keys": {"step": 0.5, "transpose": 12}, "drum": {"step": 1}},
        "sections": {
            "a": {"bars": 2, "parts": {
                "keys": "A4 - . C5+E5 - - - G4! | % ",
                "drum": "x . X g | x . . ."}}},
        "arrangement": ["a"]}})";
    auto definitions = ReadSoundFile(text, "song.json");
    ASSERT_EQ(definitions.size(), 1u);
    const MusicPiece& piece = definitions[0].music;
    ASSERT_TRUE(definitions[0].isMusic);
    // Two bars of four beats make 8 beats, which last 4 s at 120 beats a minute. The tail of 2
    // does not count towards the length.
    EXPECT_DOUBLE_EQ(piece.lengthBeats, 8);
    EXPECT_DOUBLE_EQ(piece.Seconds(), 4);

    struct Expect
    {
        double beat, beats;
        float hz, velocity;
    };
    // C5+E5 stands at step 3, so it starts at beat 1.5, and with three holds it lasts 4 * 0.5 = 2
    // beats. The repeated bar brings the same notes 4 beats later. Pitches are as written: the
    // track's transpose of 12 is not in the notes and is heard in the rendering further down.
    const Expect keys[] = {{0, 1, 440, 0.8f},       {1.5, 2, 523.25f, 0.8f}, {1.5, 2, 659.26f, 0.8f},
                           {3.5, 0.5, 392, 1.0f},   {4, 1, 440, 0.8f},       {5.5, 2, 523.25f, 0.8f},
                           {5.5, 2, 659.26f, 0.8f}, {7.5, 0.5, 392, 1.0f}};
    // Tracks keep the order of the text, keys before drum, and are picked by index here.
    const auto& notes = piece.tracks[0].notes;
    // The sizes must agree before the loop, which indexes both lists with one counter.
    ASSERT_EQ(notes.size(), std::size(keys));
    for (std::size_t i = 0; i < notes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(notes[i].beat, keys[i].beat);
        EXPECT_DOUBLE_EQ(notes[i].beats, keys[i].beats);
        EXPECT_NEAR(notes[i].frequency, keys[i].hz, 0.01);
        EXPECT_FLOAT_EQ(notes[i].velocity, keys[i].velocity);
    }
    // The hits fall on beats 0, 2, 3 and 4; the rests make no notes.
    const auto& hits = piece.tracks[1].notes;
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_NEAR(hits[1].frequency, 65.41f, 0.01) << "a hit plays the instrument's own note";
    EXPECT_FLOAT_EQ(hits[1].velocity, 1.0f);
    EXPECT_FLOAT_EQ(hits[2].velocity, 0.45f);
    EXPECT_DOUBLE_EQ(hits[3].beat, 4);

    Signal s = Sequencer::Render(piece);
    EXPECT_EQ(s.Frames(), 4u * 48000) << "a loop is exactly its length";
    EXPECT_EQ(s.channels, 2);
    // The last note (G4, transposed to G5) rings past the end: its release is heard at the start,
    // where nothing else plays G5 (784 Hz).
    double re = 0, im = 0;
    // Correlates the first 0.1 s with a cosine and a sine at 784 Hz, so the phase of the release
    // does not matter. That window tells pitches about 10 Hz apart, and the nearest note sounding
    // there, A5 at 880 Hz, lies well clear of it.
    for (std::size_t i = 0; i < 4800; ++i)
    {
        double phase = 2 * 3.14159265358979 * 784 * static_cast<double>(i) / 48000;
        re += s.At(i, 0) * std::cos(phase);
        im += s.At(i, 0) * std::sin(phase);
    }
    EXPECT_GT(2 * std::hypot(re, im) / 4800, 0.02);
}

namespace
{
// The message is searched for inside the error text, so it may stop short of the end, as "sounds
// are made at" does.
struct Fault
{
    const char* text;
    const char* message;
};

// A printf format whose single %s takes the keys part. It sets no step and no beats per bar, so
// the defaults apply: sixteen steps of a quarter beat fill a bar of four.
const char* kSong = R"({"song": {"type": "music", "instruments": {"keys": {"layers": [{"source": "sine"}]}},
    "tracks": {"keys": {}}, "sections": {"a": {"bars": 2, "parts": {"keys": "%s"}}}, "arrangement": ["a"]}})";

// A "%" in the part is copied as it is, since snprintf reads directives in the format and not in
// its arguments. Text beyond 1023 characters would be cut off.
std::string Song(const char* part)
{
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, kSong, part);
    return buffer;
}
} // namespace

// Every fault names the file and the key that holds it.
TEST(SoundFile, FaultsNameTheFileAndTheKey)
{
    // The second bar has three steps of a quarter beat, hence the 0.75 beats in the message. These
    // strings are named variables because the table below keeps pointers into them, which must
    // stay valid through the loop.
    const std::string bar = Song("A4 - - - - - - - - - - - - - - - | A4 - -");
    const std::string note = Song("H4 - - - - - - - - - - - - - - - | %");
    const std::string hold = Song("- - - - - - - - - - - - - - - - | %");
    // Positions in malformed JSON count from 1: in the first text the stray brace is the 23rd
    // character. Keys are given as a path from the sound's name, with list indices counted from 0.
    const Fault faults[] = {
        {R"({"click": {"layers": [}})", "bad.json: malformed JSON at line 1, column 23"},
        {R"({"click": {"layers": [{"source": "sinus"}]}})",
         "bad.json: click.layers[0].source: unknown source 'sinus'"},
        {R"({"click": {"layers": [{"source": "sine", "frq": 440}]}})",
         "bad.json: click.layers[0].frq: unknown key"},
        {R"({"click": {"peak": 3, "layers": [{"source": "sine"}]}})",
         "bad.json: click.peak: 3 is outside -60..-0.1"},
        {R"({"click": {"layers": [{"source": "sine", "freq": "high"}]}})",
         "bad.json: click.layers[0].freq: expected a number or a curve"},
        {R"({"click": {"rate": 22050, "layers": [{"source": "sine"}]}})",
         "bad.json: click.rate: sounds are made at"},
        {R"({"click": {"effects": []}})", "bad.json: click: 'layers' is missing"},
        {R"({"click": {"layers": [{"source": "noise", "effects": [{"type": "flanger"}]}]}})",
         "bad.json: click.layers[0].effects[0].type: unknown effect 'flanger'"},
        {R"({"click": {"layers": [{"source": "sine", "envelope": {"attack": -1}}]}})",
         "bad.json: click.layers[0].envelope.attack: -1 is outside 0..60"},
        {R"({"click": {"type": "song"}})", "bad.json: click.type: unknown type 'song'"},
        {bar.c_str(), "bad.json: song.sections.a.parts.keys: bar 2 holds 0.75 beats, not 4"},
        {note.c_str(), "bad.json: song.sections.a.parts.keys: bar 1: 'H4' is not a note"},
        {hold.c_str(), "bad.json: song.sections.a.parts.keys: bar 1: '-' holds nothing"},
        {R"({"song": {"type": "music", "instruments": {}, "tracks": {"lead": {}}, "sections": {}, "arrangement": []}})",
         "bad.json: song.tracks.lead: no instrument 'lead'"},
        {R"({"song": {"type": "music", "instruments": {"lead": {"layers": [{"source": "sine"}]}}, "tracks": {"lead": {}},
            "sections": {"a": {"bars": 1}}, "arrangement": ["a", "b"]}})",
         "bad.json: song.arrangement[1]: no section 'b'"},
        {R"({"song": {"type": "music", "instruments": {"lead": {"layers": [{"source": "sine"}]}}, "tracks": {"lead": {}},
            "sections": {"a": {"bars": 1, "parts": {"drums": "x . . ."}}}, "arrangement": ["a"]}})",
         "bad.json: song.sections.a.parts.drums: no track 'drums'"},
    };
    for (const auto& f : faults)
    {
        SCOPED_TRACE(f.message);
        SoundLibrary library;
        try
        {
            library.LoadText(f.text, "bad.json");
            // Reached when nothing was thrown. The failure is recorded and the loop goes on to the
            // next text.
            ADD_FAILURE() << "no error";
        }
        catch (const FormatError& e)
        {
            EXPECT_NE(std::string(e.what()).find(f.message), std::string::npos) << e.what();
        }
    }
}

TEST(SoundFile, LibraryRefusesUnknownNamesAndNamesDefinedTwice)
{
    SoundLibrary library;
    library.LoadText(R"({"click": {"layers": [{"source": "sine"}]}})", "first.json");
    EXPECT_TRUE(library.Has("click"));
    try
    {
        library.LoadText(R"({"click": {"layers": [{"source": "saw"}]}})", "second.json");
        ADD_FAILURE() << "no error";
    }
    catch (const FormatError& e)
    {
        // The whole message is compared, so it must name the refused file first and then the one
        // that holds the earlier definition.
        EXPECT_STREQ(e.what(), "second.json: click: already defined in first.json");
    }
    try
    {
        library.Get("clack");
        ADD_FAILURE() << "no error";
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "There is no sound 'clack'.");
    }
    // A folder that does not exist is an error and does not pass for an empty one.
    EXPECT_THROW(library.LoadFolder("/nonexistent/sounds"), FormatError);
}

TEST(SoundFile, WavFilesRoundTripAndBadOnesNameTheFile)
{
    auto folder = std::filesystem::temp_directory_path() / "tessarok-wav-test";
    std::filesystem::create_directories(folder);
    // Three stereo frames, interleaved: the left side holds 0.5, 0.25 and 0, the right -0.5, -1
    // and 0.75. The -1 tries the lower end of the range.
    WavData data{2, 44100, {0.5f, -0.5f, 0.25f, -1.0f, 0.0f, 0.75f}};
    for (bool pcm16 : {false, true})
    {
        std::string path = (folder / (pcm16 ? "pcm.wav" : "float.wav")).string();
        WriteWav(path, data, pcm16);
        auto clip = AudioClip::LoadWav(path);
        // A clip loaded from disk is named after its file, without folder or extension.
        EXPECT_EQ(clip->Name(), pcm16 ? "pcm" : "float");
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frequency(), 44100);
        ASSERT_EQ(clip->Frames(), 3u);
        // A clip keeps 16 bits, whatever the file held.
        auto samples = clip->Samples();
        // The tolerance is two steps of a 16-bit sample, 2 / 32768, enough for rounding and for a
        // scale of 32767 or 32768.
        for (std::size_t i = 0; i < data.samples.size(); ++i)
            EXPECT_NEAR(samples[i], data.samples[i], 1.0 / 16384);
    }
    std::string junk = (folder / "junk.wav").string();
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the file is read below.
    std::ofstream(junk) << "not a wave";
    try
    {
        AudioClip::LoadWav(junk);
        ADD_FAILURE() << "no error";
    }
    catch (const FormatError& e)
    {
        EXPECT_NE(std::string(e.what()).find("junk.wav: not a RIFF WAVE file"), std::string::npos);
    }
    std::filesystem::remove_all(folder);
}
