/*
 * Builds the game's sounds from the content folder and checks the finished samples rather than
 * their recipes. The first test walks a table of names and length bounds, fetches each clip from
 * one library and measures its length, peak, loudness, offset and ends. Loops and one-shot sounds
 * take different checks at their ends. The second test reduces the opening of each cry to octave
 * levels and compares the cries pair by pair within a cue. Both tests load the folder before they
 * ask for a clip.
 */
#include "SoundColour.h"

#include "platform/audio/SignalOps.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace
{
// Both bounds are in seconds and inclusive. The flag picks the check made on the ends: a loop is
// measured across its seam, while other sounds must begin and end close to zero.
struct Expected
{
    const char* name;
    float minSeconds;
    float maxSeconds;
    bool loop;
};

// The sounds the game asks for, and the lengths their use calls for.
const Expected kSounds[] = {
    {"click", 0.02f, 0.15f, false},           {"confirm", 0.2f, 1.2f, false},
    {"cancel", 0.15f, 1.0f, false},           {"error", 0.15f, 0.8f, false},
    {"purchased", 0.4f, 2.0f, false},         {"ammo_pickup", 0.1f, 0.8f, false},
    {"grenade_pickup", 0.1f, 0.9f, false},    {"menu_music", 30, 60, true},
    {"result_music", 20, 60, true},           {"mission_complete", 3, 5, false},
    {"island_ambience", 12, 40, true},        {"proto_ambience", 12, 40, true},
    {"urban_ambience", 12, 40, true},         {"zombie_groan", 0.8f, 2.5f, false},
    {"zombie_groan_high", 0.8f, 2.5f, false}, {"zombie_groan_old", 0.8f, 2.5f, false},
    {"brute_groan", 0.8f, 3.0f, false},       {"bomber_groan", 0.8f, 3.0f, false},
    {"hunter_groan", 0.5f, 2.0f, false},      {"zombie_attack", 0.2f, 1.2f, false},
    {"brute_attack", 0.2f, 1.5f, false},      {"hunter_attack", 0.2f, 1.2f, false},
    {"zombie_hurt", 0.15f, 1.0f, false},      {"zombie_hurt_high", 0.15f, 1.0f, false},
    {"zombie_death", 0.8f, 3.0f, false},      {"zombie_death_high", 0.8f, 3.0f, false},
    {"brute_death", 1.0f, 3.5f, false},       {"bomber_death", 0.6f, 2.5f, false},
    {"zombie_fall", 0.15f, 1.2f, false},      {"brute_fall", 0.15f, 1.2f, false},
    {"labs_ambience", 12, 40, true},          {"labs_yard_ambience", 12, 40, true},
    {"elevator_moving", 2, 10, true},         {"elevator_door", 0.8f, 2.5f, false},
    {"elevator_ding", 1, 3, false},
};

// The floor keeps silence away from log10(0): a level of 0 reads as -180 dB, and 0.5 as about -6
// dB.
float Db(float v)
{
    return 20 * std::log10(std::max(v, 1e-9f));
}
} // namespace

/// Every sound of the game builds from the content folder, peaks below full scale, carries no
/// offset, and each loop joins its end to its start without a step. With TESSAROK_SOUND_DIR set
/// the sounds are also written there as WAV files for listening.
TEST(SoundContent, EverySoundIsCleanAndEveryLoopSeamless)
{
    SoundLibrary library;
    std::string folder = TESSAROK_CONTENT_DIR;
    folder += "/sounds";
    library.LoadFolder(folder);
    const char* dump = std::getenv("TESSAROK_SOUND_DIR");
    for (const auto& expected : kSounds)
    {
        SCOPED_TRACE(expected.name);
        // A missing sound ends the whole test here, so the sounds after it in the table go
        // unchecked. The EXPECT lines below let the loop carry on.
        ASSERT_TRUE(library.Has(expected.name));
        auto started = std::chrono::steady_clock::now();
        AudioClipPtr clip = library.Get(expected.name);
        // Just the call to Get lies between the two clock readings, so the time spent reading the
        // folder is not counted.
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        const auto& s = clip->Samples();
        int channels = clip->Channels();
        std::size_t frames = clip->Frames();
        ASSERT_GT(frames, 0u);
        EXPECT_GE(clip->Length(), expected.minSeconds);
        EXPECT_LE(clip->Length(), expected.maxSeconds);

        Signal signal{clip->Frequency(), channels, 0};
        signal.samples = s;
        float peak = signal_ops::Peak(signal);
        float rms = signal_ops::Rms(signal);
        EXPECT_LT(peak, 0.999f) << "peaks below 0 dBFS";
        EXPECT_GT(rms, 0.01f) << "is heard at all";
        for (int c = 0; c < channels; ++c)
        {
            // Samples are interleaved, so frame 3 of channel 1 in a stereo clip is at index 3 * 2
            // + 1 = 7. The sum is a double because a clip can run to millions of frames, where a
            // float would lose small terms.
            double sum = 0;
            for (std::size_t i = 0; i < frames; ++i)
                sum += s[i * channels + c];
            EXPECT_LT(std::abs(sum / static_cast<double>(frames)), 1e-3) << "no offset on channel " << c;
        }
        double worstSeam = 0, worstNear = 0;
        for (int c = 0; c < channels; ++c)
        {
            auto at = [&](std::size_t i) { return s[i * channels + c]; };
            if (expected.loop)
            {
                worstSeam = std::max(worstSeam, double(std::abs(at(0) - at(frames - 1))));
                // The 47 steps after the start and the 47 before the end show how fast the wave
                // moves there anyway.
                for (std::size_t i = 1; i < 48; ++i)
                    worstNear = std::max({worstNear, double(std::abs(at(i) - at(i - 1))),
                                          double(std::abs(at(frames - i) - at(frames - i - 1)))});
            }
            else
            {
                EXPECT_LT(std::abs(at(0)), 0.01f) << "starts from silence";
                EXPECT_LT(std::abs(at(frames - 1)), 0.001f) << "ends in silence";
            }
        }
        if (expected.loop)
        {
            // The seam is judged against its surroundings, since a loud or bright loop moves far
            // between neighbouring samples: with a nearby step of 0.02, a jump of 0.04 still
            // passes. When the ends are almost silent, the floor of 0.001 applies instead.
            EXPECT_LE(worstSeam, std::max(2 * worstNear, 1e-3)) << "the end runs on into the start";
        }

        if (dump)
        {
            std::printf("%-16s %6.2f s  peak %6.2f dBFS  rms %6.2f dBFS  built in %7.1f ms\n", expected.name,
                        clip->Length(), Db(peak), Db(rms), ms);
            // The WAV data takes channels before rate, the reverse of the Signal built above.
            WriteWav(std::string(dump) + "/" + expected.name + ".wav", {channels, clip->Frequency(), s});
        }
    }
}

/// Each kind of zombie is told apart by ear in every cry: any two kinds' hurt, attack or death
/// cries differ by several decibels in some octave of their first 0.7 s.
TEST(SoundContent, EachKindOfZombieCriesInItsOwnVoice)
{
    SoundLibrary library;
    std::string folder = TESSAROK_CONTENT_DIR;
    folder += "/sounds";
    library.LoadFolder(folder);
    const std::vector<std::vector<const char*>> cues = {
        {"zombie_hurt", "zombie_hurt_high", "brute_hurt", "bomber_hurt", "hunter_hurt", "swat_hurt",
         "commando_hurt"},
        {"zombie_attack", "brute_attack", "bomber_attack", "hunter_attack", "swat_attack", "commando_attack"},
        {"zombie_death", "zombie_death_high", "brute_death", "bomber_death", "hunter_death", "swat_death",
         "commando_death"},
    };
    for (const auto& cries : cues)
    {
        std::vector<std::vector<float>> colours;
        // Colours are relative to the clip's own level, so being merely louder does not set two
        // cries apart.
        for (const char* cry : cries)
            colours.push_back(OctaveColour(*library.Get(cry), 0.7f));
        // Starting b after a visits each pair once and skips a cry against itself: seven cries
        // give 21 pairs. The index serves both lists because colours was filled in the order of
        // cries.
        for (std::size_t a = 0; a < cries.size(); ++a)
            for (std::size_t b = a + 1; b < cries.size(); ++b)
                EXPECT_GE(ColoursApart(colours[a], colours[b]), 4.0f)
                    << cries[a] << " and " << cries[b] << " sound alike";
    }
}
