#include "SoundColour.h"

#include "platform/audio/SignalOps.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using namespace engine;

namespace
{
struct Expected
{
    const char* name;
    float minSeconds;
    float maxSeconds;
};

// The weapons' sounds and the lengths their use calls for: a shot rings out, a click does not.
const Expected kSounds[] = {
    {"colt9mm_shot_1", 0.12f, 2.5f},     {"colt9mm_shot_2", 0.12f, 2.5f},
    {"colt9mm_dry", 0.03f, 0.5f},        {"colt9mm_mag_out", 0.1f, 0.8f},
    {"colt9mm_mag_in", 0.1f, 0.8f},      {"colt9mm_bolt", 0.15f, 0.9f},
    {"weapon_draw", 0.15f, 0.9f},        {"m36_shot_1", 0.3f, 3.0f},
    {"m36_shot_2", 0.3f, 3.0f},          {"m36_dry", 0.03f, 0.5f},
    {"m36_hammer", 0.06f, 0.5f},         {"m36_cylinder_open", 0.12f, 0.8f},
    {"m36_bullets_out", 0.3f, 1.2f},     {"m36_load", 0.1f, 0.8f},
    {"m36_cylinder_close", 0.05f, 0.6f}, {"knife_draw", 0.2f, 1.0f},
    {"knife_swing_1", 0.15f, 0.6f},      {"knife_swing_2", 0.15f, 0.6f},
    {"knife_hit_flesh_1", 0.08f, 0.6f},  {"knife_hit_flesh_2", 0.08f, 0.6f},
    {"impact_flesh", 0.05f, 0.6f},       {"impact_sand", 0.1f, 0.8f},
    {"impact_wood", 0.05f, 0.8f},        {"impact_metal", 0.2f, 1.5f},
    {"impact_concrete", 0.05f, 0.8f},    {"case_bounce", 0.2f, 0.8f},
};

float Db(float v)
{
    return 20 * std::log10(std::max(v, 1e-9f));
}

SoundLibrary& Library()
{
    static SoundLibrary library = []
    {
        SoundLibrary l;
        std::string folder = TESSAROK_CONTENT_DIR;
        folder += "/sounds";
        l.LoadFolder(folder);
        return l;
    }();
    return library;
}

Signal SignalOf(const char* name)
{
    AudioClipPtr clip = Library().Get(name);
    Signal s{clip->Frequency(), clip->Channels(), 0};
    s.samples = clip->Samples();
    return s;
}

/// The loudest `seconds` of a sound, in dBFS of RMS: how loud a shot strikes the ear (10 ms, its
/// crack) and how long it keeps striking (50 ms, its boom).
float LoudestWindowDb(const char* name, float seconds = 0.01f)
{
    Signal s = SignalOf(name);
    const auto window =
        static_cast<std::size_t>(static_cast<float>(s.rate) * seconds) * static_cast<std::size_t>(s.channels);
    float loudest = 0;
    for (std::size_t i = 0; i + window <= s.samples.size(); i += window / 2)
    {
        double sum = 0;
        for (std::size_t j = i; j < i + window; ++j)
            sum += s.samples[j] * s.samples[j];
        loudest = std::max(loudest, static_cast<float>(std::sqrt(sum / static_cast<double>(window))));
    }
    return Db(loudest);
}

/// The colour of a shot's first 100 ms.
std::vector<float> ShotColour(const char* name)
{
    return OctaveColour(*Library().Get(name), 0.1f);
}

} // namespace

/// Every weapon sound builds, peaks below full scale, starts and ends in silence, is heard, and
/// is drawn anew in pitch and level at each play. With TESSAROK_SOUND_DIR set the sounds are
/// also written there as WAV files for listening and pictures.
TEST(WeaponSounds, EverySoundIsCleanAndVariesPerPlay)
{
    const char* dump = std::getenv("TESSAROK_SOUND_DIR");
    for (const auto& expected : kSounds)
    {
        SCOPED_TRACE(expected.name);
        ASSERT_TRUE(Library().Has(expected.name));
        AudioClipPtr clip = Library().Get(expected.name);
        const auto& s = clip->Samples();
        ASSERT_GT(clip->Frames(), 0u);
        EXPECT_GE(clip->Length(), expected.minSeconds);
        EXPECT_LE(clip->Length(), expected.maxSeconds);
        Signal signal{clip->Frequency(), clip->Channels(), 0};
        signal.samples = s;
        float peak = signal_ops::Peak(signal);
        EXPECT_LT(peak, 0.999f) << "peaks below 0 dBFS";
        EXPECT_GT(signal_ops::Rms(signal), 0.003f) << "is heard at all";
        EXPECT_LT(std::abs(s.front()), 0.01f) << "starts from silence";
        EXPECT_LT(std::abs(s.back()), 0.001f) << "ends in silence";
        const PlayVariation& v = clip->Variation();
        EXPECT_LT(v.pitchMin, 1.0f);
        EXPECT_GT(v.pitchMax, 1.0f);
        EXPECT_LT(v.gainDbMin, v.gainDbMax);
        EXPECT_LE(v.gainDbMax, 0.0f) << "a louder draw could clip";
        if (dump)
        {
            std::printf("%-20s %5.2f s  peak %6.2f dBFS  rms %6.2f dBFS\n", expected.name, clip->Length(),
                        Db(peak), Db(signal_ops::Rms(signal)));
            std::string path = dump;
            path += "/";
            path += expected.name;
            path += ".wav";
            WriteWav(path, {clip->Channels(), clip->Frequency(), s});
        }
    }
}

/// Every shot is normalised to one peak, so weight is in how loud its body strikes: rifles,
/// snipers, shotguns and launchers well over a service pistol, shotguns over rifles, a
/// suppressor well under the open shot of its gun.
TEST(WeaponSounds, EachClassCarriesItsWeight)
{
    struct Pair
    {
        const char* louder;
        const char* quieter;
    };
    constexpr float kAtLeastDb = 3;
    for (auto [louder, quieter] :
         {Pair{"m16a4_shot_1", "glock17_shot_1"}, Pair{"akm_shot_1", "usp_shot_1"},
          Pair{"awm_shot_1", "glock17_shot_1"}, Pair{"hunting_shot_1", "m1911_shot_1"},
          Pair{"m3_shot_1", "glock17_shot_1"}, Pair{"rpg7_shot_1", "glock17_shot_1"},
          Pair{"m79_shot_1", "m1911_shot_1"}, Pair{"m16a4_shot_1", "mp5k_shot_1"},
          Pair{"usp_shot_1", "usp_shot_suppressed"}, Pair{"p90_shot_1", "p90_shot_suppressed"},
          Pair{"mp40_shot_1", "mp40_shot_suppressed"}})
    {
        SCOPED_TRACE(std::string(louder) + " over " + quieter);
        EXPECT_GE(LoudestWindowDb(louder) - LoudestWindowDb(quieter), kAtLeastDb);
    }
    // A shotgun's full, low boom over a rifle's crack: louder at its loudest instant, and
    // much louder over the 50 ms that its body lasts and a rifle's crack does not.
    for (auto [shotgun, rifle] : {Pair{"m3_shot_1", "m16a4_shot_1"}, Pair{"aa12_shot_1", "akm_shot_1"},
                                  Pair{"saiga_shot_1", "ak12_shot_1"}, Pair{"dbl_shot_1", "m14_shot_1"},
                                  Pair{"six12_shot_1", "g3_shot_1"}, Pair{"ksg_shot_2", "akm_shot_1"}})
    {
        SCOPED_TRACE(std::string(shotgun) + " over " + rifle);
        EXPECT_GE(LoudestWindowDb(shotgun) - LoudestWindowDb(rifle), 2.0f);
        EXPECT_GE(LoudestWindowDb(shotgun, 0.05f) - LoudestWindowDb(rifle, 0.05f), 5.0f);
    }
}

/// The submachine guns are told apart by ear: any two of them differ by several decibels in
/// some octave of their first 100 ms, a heavy .45 from a small fast calibre most of all.
TEST(WeaponSounds, SubmachineGunsSoundApart)
{
    const char* guns[] = {"mp5k_shot_1",     "p90_shot_1",   "ump45_shot_1", "mp40_shot_1",
                          "thompson_shot_1", "mac10_shot_1", "kriss_shot_1"};
    std::vector<std::vector<float>> colours;
    for (const char* gun : guns)
        colours.push_back(ShotColour(gun));
    for (std::size_t a = 0; a < colours.size(); ++a)
        for (std::size_t b = a + 1; b < colours.size(); ++b)
        {
            EXPECT_GE(ColoursApart(colours[a], colours[b]), 3.0f)
                << guns[a] << " and " << guns[b] << " sound alike";
        }
}

/// The two recipes of one shot are different sounds, not one sound twice: a burst of fire
/// does not repeat itself even before the per-play variation.
TEST(WeaponSounds, ShotRecipesDiffer)
{
    for (auto [a, b] : {std::pair{"colt9mm_shot_1", "colt9mm_shot_2"}, std::pair{"m36_shot_1", "m36_shot_2"},
                        std::pair{"knife_swing_1", "knife_swing_2"}})
    {
        SCOPED_TRACE(a);
        const auto& x = Library().Get(a)->Samples();
        const auto& y = Library().Get(b)->Samples();
        std::size_t n = std::min(x.size(), y.size());
        double diff = 0, energy = 0;
        for (std::size_t i = 0; i < n; ++i)
        {
            diff += (x[i] - y[i]) * (x[i] - y[i]);
            energy += x[i] * x[i];
        }
        EXPECT_GT(diff, 0.2 * energy);
    }
}
