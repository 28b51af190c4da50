/*
 * Plays synthesized sines through AudioSource components and measures what the loopback device
 * renders. A source starts voices, which pass through their mixer groups into the stereo mix;
 * Listen steps the engine and returns just that stretch, and Rms or Amplitude turns it into a
 * level. Changes to volume or position are given a frame to reach the mix before measuring. The
 * audio system is one shared instance: opening another mode or voice limit replaces what SetUp
 * opened. Levels are checked against arithmetic on the sine's amplitude, so clip amplitudes,
 * lengths and expected values have to change together.
 */
#include "AudioFixture.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

#include <cstdlib>
#include <string>

using namespace engine;

namespace
{
// One row of the level table. Both decibel values lie on the path of the sound, since the source
// feeds the child group and the child feeds Master.
struct Level
{
    const char* name;
    float volume;
    float masterDb;
    float childDb;
    double expectedRms;
};
} // namespace

// A 0.5 sine has an RMS of 0.3536; a 2D mono sound is heard at that level on both sides, times
// the source volume and the gain of every mixer group above it.
TEST_F(AudioTest, PlayedClipIsHeardAtVolumeTimesGroupGains)
{
    // Expected is 0.35355 x volume x 10^(dB / 20) for each group. With -6.0206 dB on both groups
    // that is 0.35355 x 0.5 x 0.5 = 0.08839.
    const Level levels[] = {
        {"unity", 1, 0, 0, 0.35355},
        {"half volume", 0.5f, 0, 0, 0.17678},
        {"-6.02 dB on Master", 1, -6.0206f, 0, 0.17678},
        {"-6.02 dB on Master and on its child", 1, -6.0206f, -6.0206f, 0.08839},
        {"-80 dB is silence", 1, -80, 0, 0},
        {"-80 dB on the child alone", 1, 0, -80, 0},
    };
    // Longer than the 0.5 s measured, so the end of the clip never lowers the level.
    auto clip = Sine(1000, 0.5f, 2);
    for (const auto& level : levels)
    {
        SCOPED_TRACE(level.name);
        auto mixer = AudioMixer::Create("Effects");
        auto child = mixer->AddGroup("Interface");
        mixer->ExposeVolume("Volume", mixer->Master());
        mixer->ExposeVolume("InterfaceVolume", child);
        ASSERT_TRUE(mixer->SetFloat("Volume", level.masterDb));
        ASSERT_TRUE(mixer->SetFloat("InterfaceVolume", level.childDb));

        auto& object = Active().CreateObject("speaker");
        auto& source = object.AddComponent<AudioSource>();
        source.clip = clip;
        source.volume = level.volume;
        source.outputAudioMixerGroup = child;
        source.Play();
        auto heard = Listen(0.5f);
        EXPECT_NEAR(Rms(heard, 0), level.expectedRms, 0.004);
        EXPECT_NEAR(Rms(heard, 1), level.expectedRms, 0.004);
        // The clip has 1.5 s left at this point and would add to the next row's level if its
        // source lived on.
        Destroy(object);
        Frames(1, kFrame);
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, VolumeChangesReachAPlayingSourceAndClipsOfOtherRatesKeepTheirPitch)
{
    auto mixer = AudioMixer::Create("Music");
    mixer->ExposeVolume("Volume", mixer->Master());
    auto& source = Active().CreateObject("music").AddComponent<AudioSource>();
    // At 44100 samples a second this sine has 100 samples a cycle. Played at 48000 without
    // conversion it would sound at 480 Hz and miss the 441 Hz measured below. One second holds
    // whole cycles, so the loop has no jump at its seam.
    source.clip = Sine(441, 0.5f, 1, 44100);
    source.loop = true;
    source.outputAudioMixerGroup = mixer->FindMatchingGroups("Master").front();
    source.Play();
    auto before = Listen(0.4f);
    EXPECT_NEAR(Amplitude(before, 0, 441), 0.5, 0.01);
    mixer->SetFloat("Volume", -80);
    // Lets the new volume reach the mix, so that the stretch measured next holds nothing of the
    // old level.
    Frames(1, kFrame);
    EXPECT_LT(Rms(Listen(0.4f), 0), 1e-4);
    EXPECT_TRUE(source.IsPlaying()) << "a silenced loop goes on";
    mixer->SetFloat("Volume", 0);
    Frames(1, kFrame);
    EXPECT_NEAR(Amplitude(Listen(0.4f), 1, 441), 0.5, 0.01);
}

// Three clips told apart by their frequency.
TEST_F(AudioTest, OneShotsOverlapWhilePlayCutsOffTheMainVoice)
{
    // A 0.4 s stretch holds a whole number of cycles of each (176, 264 and 352), so one clip does
    // not leak into the level measured for another.
    auto a = Sine(440, 0.3f, 3), b = Sine(660, 0.3f, 3), c = Sine(880, 0.3f, 3);
    auto& source = Active().CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = a;
    source.Play();
    source.PlayOneShot(b);
    source.PlayOneShot(b, 0.5f);
    auto both = Listen(0.4f);
    EXPECT_NEAR(Amplitude(both, 0, 440), 0.3, 0.01);
    // Both start in the same frame and so run in phase: 0.3 + 0.3 x 0.5 = 0.45.
    EXPECT_NEAR(Amplitude(both, 0, 660), 0.45, 0.01) << "two one-shots add up";

    source.clip = c;
    source.Play();
    // Read before a frame has run: the time already belongs to the new voice, not to the one cut
    // off.
    EXPECT_LT(source.Time(), 0.01f);
    auto after = Listen(0.4f);
    EXPECT_LT(Amplitude(after, 0, 440), 0.005) << "Play cuts off the clip it played";
    EXPECT_NEAR(Amplitude(after, 0, 660), 0.45, 0.01) << "one-shots go on";
    EXPECT_NEAR(Amplitude(after, 0, 880), 0.3, 0.01);
    EXPECT_NEAR(source.Time(), 0.4f, 0.03f);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Rms(Listen(0.1f), 0), 1e-4) << "Stop ends the one-shots too";
}

TEST_F(AudioTest, ClipEndsPausesAndLoops)
{
    auto& source = Active().CreateObject("speaker").AddComponent<AudioSource>();
    // 0.3 s is 15 frames, and the steps below divide it: 0.2 s before the pause, then 0.06 s,
    // which leaves 0.04 s.
    source.clip = Sine(500, 0.5f, 0.3f);
    source.Play();
    Listen(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // The pause is longer than the 0.1 s of clip left, so a voice that ran on unheard would have
    // ended by now.
    EXPECT_LT(Rms(Listen(0.5f), 0), 1e-4);
    EXPECT_NEAR(source.Time(), 0.2f, 0.025f) << "a paused voice keeps its place";
    source.UnPause();
    EXPECT_GT(Rms(Listen(0.06f), 0), 0.3);
    // Goes 0.06 s past the end of the clip, which gives the voice time to be reclaimed.
    Listen(0.1f);
    EXPECT_FALSE(source.IsPlaying()) << "the clip played to its end";
    EXPECT_EQ(Audio().VoiceCount(), 0) << "its voice was reclaimed";

    source.loop = true;
    source.Play();
    // More than three passes of the 0.3 s clip, so the loop has wrapped several times before it is
    // measured.
    Listen(1.0f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(Rms(Listen(0.2f), 0), 0.3);
}

TEST_F(AudioTest, DisablingOrDestroyingASourceSilencesIt)
{
    auto& object = Active().CreateObject("speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Sine(500, 0.5f, 5);
    source.Play();
    // Adds a one-shot next to the main voice, since disabling has to silence both.
    source.PlayOneShot(source.clip);
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Rms(Listen(0.1f), 0), 1e-4);
    source.Play();
    source.PlayOneShot(source.clip);
    // Counted at once, without a frame in between: the two calls made no voice at all, rather than
    // silent ones.
    EXPECT_EQ(Audio().VoiceCount(), 0) << "a disabled source does not play";

    source.playOnAwake = true;
    source.SetEnabled(true);
    EXPECT_TRUE(source.IsPlaying()) << "play on awake starts it when enabled";
    EXPECT_GT(Rms(Listen(0.1f), 0), 0.3);
    // Deactivating the object silences the source just as disabling the component did.
    object.SetActive(false);
    EXPECT_LT(Rms(Listen(0.1f), 0), 1e-4);
    object.SetActive(true);
    Destroy(object);
    Frames(1, kFrame);
    EXPECT_LT(Rms(Listen(0.1f), 0), 1e-4);
    EXPECT_EQ(Audio().VoiceCount(), 0);
}

namespace
{
// A position for the source, a turn of the listener and the levels they should give. Levels are
// ratios to the straight-ahead reference, so the mix's own centre gain cancels out.
struct Placement
{
    const char* name;
    glm::vec3 source;
    float listenerYaw;
    double left; // expected RMS relative to a source at the minimum distance straight ahead
    double right;
};
} // namespace

// Distance falls off as minDistance / distance; a sound on the right is heard on the right, in
// the listener's own frame (yawed 180 degrees, +X is on its left).
TEST_F(AudioTest, PlacedSourceFallsOffWithDistanceAndPansToItsSide)
{
    auto& ears = Active().CreateObject("camera");
    ears.AddComponent<AudioListener>();
    auto& object = Active().CreateObject("zombie");
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Sine(700, 0.5f, 1);
    source.loop = true;
    source.spatialBlend = 1;
    source.minDistance = 2;
    // Beyond this distance the level stays where it is: 2 / 20 = 0.1, which is what the source at
    // 60 still gives.
    source.maxDistance = 20;

    // Places the source and turns the listener before Play, and stops the source afterwards, so no
    // measurement holds sound from the placement before it.
    auto levelAt = [&](glm::vec3 at, float yaw)
    {
        object.GetTransform().SetPosition(at);
        ears.GetTransform().SetEulerAngles({0, yaw, 0});
        source.Play();
        Frames(1, kFrame); // placed by the first update, heard from the next frame
        auto heard = Listen(0.2f);
        source.Stop();
        return std::pair{Rms(heard, 0), Rms(heard, 1)};
    };
    // The reference lies exactly at minDistance, where the falloff is 2 / 2 = 1.
    auto [aheadL, aheadR] = levelAt({0, 0, 2}, 0);
    ASSERT_GT(aheadL, 0.05);
    EXPECT_NEAR(aheadL, aheadR, 0.002) << "straight ahead is centred";

    const Placement cases[] = {
        {"inside the minimum distance", {0, 0, 1}, 0, 1, 1},
        {"twice the minimum distance", {0, 0, 4}, 0, 0.5, 0.5},
        {"five times", {0, 0, 10}, 0, 0.2, 0.2},
        {"beyond the maximum distance", {0, 0, 60}, 0, 0.1, 0.1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto [l, r] = levelAt(c.source, c.listenerYaw);
        EXPECT_NEAR(l / aheadL, c.left, 0.02);
        EXPECT_NEAR(r / aheadR, c.right, 0.02);
    }

    // Also 2 away, so distance takes nothing off and the difference between the sides is panning
    // alone.
    auto [rightL, rightR] = levelAt({2, 0, 0}, 0);
    EXPECT_GT(rightR, 5 * rightL) << "a source on the right is heard on the right";
    auto [turnedL, turnedR] = levelAt({2, 0, 0}, 180);
    EXPECT_GT(turnedL, 5 * turnedR) << "turned around, it is on the left";

    source.spatialBlend = 0;
    // Were it placed, this position would give a tenth of the level and lean to the right.
    auto [flatL, flatR] = levelAt({2, 0, 40}, 0);
    EXPECT_NEAR(flatL, 0.3536, 0.004) << "a 2D sound ignores where it is";
    EXPECT_NEAR(flatR, 0.3536, 0.004);
}

// With a world headroom of 1, a crowd of placed loops (each at full gain, at arm's length) is
// turned down together to the level of one, while an unplaced loop keeps its own level; when
// the crowd goes, the one left is heard at its full level again.
TEST_F(AudioTest, PlacedVoicesShareTheWorldsHeadroomAndLeaveUnplacedOnesAlone)
{
    // The fixture's Open takes no headroom, so the options are filled in here and replace the
    // system from SetUp.
    engine::AudioOptions options;
    options.mode = AudioMode::Loopback;
    options.sampleRate = kRate;
    options.worldHeadroom = 1;
    AudioSystem::Open(options);
    Active().CreateObject("camera").AddComponent<AudioListener>();
    // Starts an endless loop 1 in front of the listener. That is inside minDistance 2, so a placed
    // loop takes no loss from distance and any drop in its level comes from the shared headroom.
    auto loop = [&](const char* name, float hz, bool placed) -> AudioSource&
    {
        auto& source = Active().CreateObject(name).AddComponent<AudioSource>();
        source.clip = Sine(hz, 0.25f, 1);
        source.loop = true;
        source.spatialBlend = placed ? 1.0f : 0.0f;
        source.minDistance = 2;
        source.GetTransform().SetPosition({0, 0, 1});
        source.Play();
        return source;
    };
    std::vector<AudioSource*> crowd;
    crowd.reserve(6);
    // 300 to 850 Hz in steps of 110: each has whole cycles in 0.4 s, as has the gun at 2000 Hz, so
    // the seven levels can be read separately from one mix.
    for (int i = 0; i < 6; ++i)
        crowd.push_back(&loop("zombie", 300.0f + 110.0f * static_cast<float>(i), true));
    loop("gun", 2000, false);
    Frames(2, kFrame);
    auto heard = Listen(0.4f);
    double crowdLevel = 0;
    for (int i = 0; i < 6; ++i)
        crowdLevel += Amplitude(heard, 0, 300.0 + 110.0 * i);
    EXPECT_NEAR(Amplitude(heard, 0, 2000), 0.25, 0.01) << "the unplaced loop is not turned down";

    // Starts at 1 to leave the 300 Hz loop playing, the one measured alone.
    for (std::size_t i = 1; i < crowd.size(); ++i)
        crowd[i]->Stop();
    Frames(2, kFrame);
    const double alone = Amplitude(Listen(0.4f), 0, 300);
    ASSERT_GT(alone, 0.1) << "alone it is heard at its own level";
    // Without the sharing the sum of six equal loops would be about 6 times the one.
    EXPECT_NEAR(crowdLevel / alone, 1, 0.05) << "six at full gain were heard as much as one";
}

// With two voices, three loops: the quietest is not heard but keeps its place, and is heard
// again once a louder one stops. A muted loop never gives up its clip.
TEST_F(AudioTest, VoicesBeyondTheLimitGiveWayByLoudnessAndComeBack)
{
    Open(AudioMode::Loopback, 2);
    auto makeLoop = [&](float hz, float volume) -> AudioSource&
    {
        auto& s = Active().CreateObject("loop").AddComponent<AudioSource>();
        s.clip = Sine(hz, 0.3f, 1);
        s.loop = true;
        s.volume = volume;
        s.Play();
        return s;
    };
    // Their levels are 0.3 x volume: 0.06, 0.3 and 0.18. With room for two, the 400 Hz loop is the
    // one left out, although it started first.
    auto& quiet = makeLoop(400, 0.2f);
    auto& loud = makeLoop(600, 1);
    auto& middle = makeLoop(800, 0.6f);
    auto heard = Listen(0.4f);
    EXPECT_LT(Amplitude(heard, 0, 400), 0.005);
    EXPECT_NEAR(Amplitude(heard, 0, 600), 0.3, 0.01);
    EXPECT_NEAR(Amplitude(heard, 0, 800), 0.18, 0.01);
    EXPECT_TRUE(quiet.IsPlaying());
    // A voice that gave way still counts as a voice and its source as playing; only the audible
    // count keeps to the limit.
    EXPECT_EQ(Audio().VoiceCount(), 3);
    EXPECT_EQ(Audio().AudibleVoiceCount(), 2);

    // Two loops remain for two voices, so the quiet one needs no new Play to be heard.
    loud.Stop();
    Frames(1, kFrame);
    heard = Listen(0.4f);
    EXPECT_NEAR(Amplitude(heard, 0, 400), 0.06, 0.01) << "the quiet loop is heard again";
    EXPECT_NEAR(Amplitude(heard, 0, 800), 0.18, 0.01);

    // Equal loudness: the older voice gives way to the newer one.
    middle.volume = 0.2f;
    // The middle loop has to be down to 0.06 before the new one starts. Then all three are equally
    // loud and age alone decides.
    Frames(1, kFrame);
    auto& newer = makeLoop(1000, 0.2f);
    heard = Listen(0.4f);
    EXPECT_NEAR(Amplitude(heard, 0, 1000), 0.06, 0.01);
    EXPECT_LT(Amplitude(heard, 0, 400), 0.005) << "the oldest gives way";
    EXPECT_NEAR(Amplitude(heard, 0, 800), 0.06, 0.01);
    EXPECT_TRUE(newer.IsPlaying());
}

TEST_F(AudioTest, SilentModeAcceptsEveryCallAndKeepsTime)
{
    // Replaces the loopback system, so there is no sound to measure and the checks rest on time,
    // state and voice counts.
    auto& silent = Open(AudioMode::Silent);
    EXPECT_TRUE(silent.IsSilent());
    auto mixer = AudioMixer::Create("Effects");
    mixer->ExposeVolume("Volume", mixer->Master());
    EXPECT_TRUE(mixer->SetFloat("Volume", -20));

    Active().CreateObject("camera").AddComponent<AudioListener>();
    auto& source = Active().CreateObject("speaker").AddComponent<AudioSource>();
    source.clip = Sine(500, 0.5f, 0.5f);
    source.outputAudioMixerGroup = mixer->Master();
    source.spatialBlend = 1;
    source.Play();
    source.PlayOneShot(Sine(300, 0.5f, 2));
    Frames(10, kFrame);
    EXPECT_TRUE(source.IsPlaying());
    // 10 frames of 0.02 s.
    EXPECT_NEAR(source.Time(), 0.2f, 0.001f);
    source.Pause();
    Frames(10, kFrame);
    source.UnPause();
    // The 0.2 s spent paused are not counted.
    EXPECT_NEAR(source.Time(), 0.2f, 0.001f);
    // 0.2 + 16 x 0.02 = 0.52 s, just past the 0.5 s clip, while the 2 s one-shot has far to go.
    Frames(16, kFrame);
    EXPECT_FALSE(source.IsPlaying()) << "a silent clip still ends on time";
    EXPECT_EQ(silent.VoiceCount(), 1) << "the long one-shot goes on";
    source.loop = true;
    source.Play();
    // 1.2 s, more than two passes of the loop.
    Frames(60, kFrame);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_TRUE(silent.Rendered().empty());
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(AudioTest, DeviceModeWithTheDummyDriverRunsSilent)
{
    // As on a machine without a sound card, or a run that asks for no sound.
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer hold the old text once setenv has
    // changed the variable.
    std::string kept = before ? before : "";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(Open(AudioMode::Device).Mode(), AudioMode::Silent);
    // The environment belongs to the whole process, so later tests would see the change. A
    // variable that was not set is removed again, since an empty one is not the same as none.
    if (before)
        setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_AUDIODRIVER");
}

TEST_F(AudioTest, SourcesWorkBeforeAnySystemIsOpenAndTheEngineShutdownClosesIt)
{
    // Closes the system that SetUp opened, so the source is created and asked for its state with
    // none there.
    AudioSystem::Close();
    auto& source = Active().CreateObject("speaker").AddComponent<AudioSource>();
    EXPECT_FALSE(source.IsPlaying());
    source.clip = Sine(500, 0.5f, 1);
    source.Play();
    // Play opened a system by itself, and a silent one. Asserted because the next line
    // dereferences it.
    ASSERT_NE(AudioSystem::Current(), nullptr);
    EXPECT_TRUE(AudioSystem::Current()->IsSilent());
    EXPECT_TRUE(source.IsPlaying());

    // Destroying the engine closes the audio system as well. The fixture's helpers need an engine,
    // so a new one takes its place, and the rest uses a new speaker made in it.
    m_Engine.reset();
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    m_Engine = std::make_unique<Engine>();
    // Opened before the next Play, which would otherwise bring up a silent system with nothing to
    // measure.
    auto& again = Open(AudioMode::Loopback);
    auto& second = Active().CreateObject("speaker").AddComponent<AudioSource>();
    second.clip = Sine(500, 0.5f, 1);
    second.Play();
    EXPECT_GT(Rms(Listen(0.1f), 0), 0.3);
    EXPECT_EQ(&again, AudioSystem::Current());
}

TEST_F(AudioTest, PlayingWithoutAClipIsHarmlessAndAOneShotWithoutOneIsAnError)
{
    auto& source = Active().CreateObject("speaker").AddComponent<AudioSource>();
    // A source whose clip is not set is an ordinary state, so Play does nothing and logs nothing.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Log::ErrorCount(), 0);
    source.PlayOneShot(nullptr);
    EXPECT_EQ(Log::ErrorCount(), 1);
    // The message names the object, which is how the faulty call can be found in a scene.
    EXPECT_NE(Log::LastError().find("speaker"), std::string::npos);
}

TEST_F(AudioTest, EachPlayOfAVariedClipDrawsFromTheSeededRandomSource)
{
    auto& source = Active().CreateObject("speaker").AddComponent<AudioSource>();
    auto base = Sine(1000, 0.5f, 1);
    // The four numbers are the lowest and highest pitch, then the lowest and highest volume in
    // decibels. Equal ends leave the draw no room, so the result is known: 1000 x 1.5 = 1500 Hz at
    // 0.5 x 0.5 = 0.25.
    auto fixed = AudioClip::Create("fixed", 1, kRate, base->Samples(), {1.5f, 1.5f, -6.0206f, -6.0206f});
    source.PlayOneShot(fixed);
    auto heard = Listen(0.3f);
    EXPECT_NEAR(Amplitude(heard, 0, 1500), 0.25, 0.01) << "played at 1.5 times the pitch, 6 dB down";

    auto varied = AudioClip::Create("varied", 1, kRate, base->Samples(), {0.8f, 1.25f, -3, 0});
    // Stops the previous take so it cannot sound in this one, and seeds right before the play so
    // that its draws come first. The value drawn at the end shows how far the random sequence has
    // moved.
    auto take = [&](std::uint64_t seed)
    {
        source.Stop();
        Random::Seed(seed);
        source.PlayOneShot(varied);
        auto out = Listen(0.2f);
        return std::pair{out, Random::Value()};
    };
    auto [first, afterFirst] = take(42);
    auto [again, afterAgain] = take(42);
    auto [other, afterOther] = take(43);
    EXPECT_EQ(first, again) << "one seed, one sound";
    EXPECT_NE(first, other);
    // Equal follow-up values mean that both takes used up the same amount of random numbers.
    EXPECT_EQ(afterFirst, afterAgain);

    // A silent run draws the same numbers, so the game after it runs the same.
    Open(AudioMode::Silent);
    auto& quiet = Active().CreateObject("speaker").AddComponent<AudioSource>();
    Random::Seed(42);
    quiet.PlayOneShot(varied);
    // No frame has run since the seed, so the numbers are drawn in PlayOneShot itself and not
    // while rendering. If silent mode skipped the draws, everything random after them would differ
    // from a run with sound.
    EXPECT_EQ(Random::Value(), afterFirst);
}
