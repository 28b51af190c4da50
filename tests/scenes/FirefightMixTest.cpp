#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Player.h"
#include "foundation/MultiChannelAudioSource.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/audio/WavFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "scenes/GameBootstrap.h"
#include "scenes/GameContent.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace
{
/// Twenty zombies come at the player from all round while it empties its gun at them, in the
/// real downtown scene with its ambience, heard through the loopback device (no limiter).
class FirefightTest : public GameTest
{
protected:
    /// Boots, loads the scene and places the crowd; `gun` is the player's, firing all through.
    void SetUpFight()
    {
        ASSERT_TRUE(BootToMenu());
        audio = &AudioSystem::Open(GameBootstrap::AudioOptionsFor(AudioMode::Loopback));
        ASSERT_EQ(audio->Mode(), AudioMode::Loopback);
        Eng().LoadScene("sv_urban");
        ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
        Player& player = *Player::Instance();
        gun = WeaponManager::Instance()->CurrentWeaponBase();
        ASSERT_TRUE(gun && gun->AudioSource());
        gun->maxAmmo = gun->bulletsLeft = 100000; // it fires all through, reloads included

        EnemySpawner& spawner = *EnemySpawner::Instance();
        const glm::vec3 centre = player.GetTransform().Position();
        int placed = 0;
        for (int i = 0; i < 40 && placed < 20; ++i)
        {
            const float a = glm::two_pi<float>() * static_cast<float>(i) / 20.0f;
            const float r = i < 20 ? 9.0f : 15.0f;
            NavMeshHit hit;
            if (!NavMesh::SamplePosition(centre + glm::vec3(r * std::cos(a), 0, r * std::sin(a)), hit, 3))
                continue;
            Enemy& zombie = *spawner.SpawnRandomZombie(0).GetComponent<Enemy>();
            zombie.Owner().GetComponent<NavMeshAgent>()->Warp(hit.position);
            zombie.GetTransform().SetPosition(hit.position);
            ++placed;
        }
        ASSERT_EQ(placed, 20);
        audio->ClearRendered();
    }

    AudioSystem* audio = nullptr;
    WeaponBase* gun = nullptr;
};

/// The loudest 10 ms of a clip, in dB of RMS.
float LoudestDb(const AudioClip& clip)
{
    const std::vector<float>& s = clip.Samples();
    const auto window = static_cast<std::size_t>(clip.Frequency() / 100 * clip.Channels());
    double loudest = 0;
    for (std::size_t i = 0; i + window <= s.size(); i += window / 2)
    {
        double sum = 0;
        for (std::size_t j = i; j < i + window; ++j)
            sum += static_cast<double>(s[j]) * s[j];
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return static_cast<float>(10 * std::log10(std::max(loudest, 1e-18)));
}

/// A kind of sound in the mix: its clips, each with its own loudest 10 ms.
struct Kind
{
    std::vector<std::pair<AudioClipPtr, float>> clips;
    /// How loud the loudest of them is handed to the mix now (its loudest 10 ms at the gain
    /// its voice is heard at), in dBFS; none heard: -inf.
    float HeardDb(const AudioSystem& audio) const
    {
        float loudest = -std::numeric_limits<float>::infinity();
        for (const auto& [clip, db] : clips)
            if (const float gain = audio.HeardGain(*clip); gain > 0)
                loudest = std::max(loudest, db + 20 * std::log10(gain));
        return loudest;
    }
};

Kind KindOf(const std::function<bool(const std::string&)>& belongs)
{
    Kind kind;
    SoundLibrary& sounds = GameContent::Sounds();
    for (const std::string& name : sounds.Names())
        if (belongs(name))
        {
            AudioClipPtr clip = sounds.Get(name);
            kind.clips.emplace_back(clip, LoudestDb(*clip));
        }
    return kind;
}

float Percentile(std::vector<float> values, float p)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(p * static_cast<float>(values.size() - 1))];
}
} // namespace

// Rendered through the loopback device the mix never reaches full scale, and every shot of
// the player's own gun is heard: no crowd of growls and blows takes its voices.
TEST_F(FirefightTest, ATwentyZombieFirefightNeitherClipsNorDropsThePlayersGun)
{
    SetUpFight();
    if (HasFatalFailure())
        return;
    AudioSystem& audio = *this->audio;
    Input::Push(InputEvent::MouseDown(Input::MousePosition()));
    int framesWithShots = 0;
    for (int frame = 0; frame < 8 * 60; ++frame)
    {
        Frames(1);
        MultiChannelAudioSource& channels = *gun->AudioSource();
        for (int c = 0; c < channels.ChannelLength(); ++c)
            if (AudioSource* source = channels.GetChannel(c); source && audio.VoiceCount(*source) > 0)
            {
                ++framesWithShots;
                ASSERT_EQ(audio.AudibleVoiceCount(*source), audio.VoiceCount(*source))
                    << "a shot of the player's gun went unheard at frame " << frame;
            }
    }
    Input::Push(InputEvent::MouseUp(Input::MousePosition()));
    EXPECT_GT(framesWithShots, 4 * 60) << "the gun fired through most of the fight";

    const std::vector<float>& mix = audio.Rendered();
    ASSERT_GT(mix.size(), static_cast<std::size_t>(7 * audio.SampleRate() * 2));
    float peak = 0;
    for (float s : mix)
        peak = std::max(peak, std::abs(s));
    EXPECT_LT(peak, 1.0f) << "the mix clips";
    EXPECT_GT(peak, 0.05f) << "the fight was heard at all";
}

// The hits of that fight, on the zombies and the walls behind them, sit under the shots that
// make them and under the crowd's voices: as the mix takes them in (each sound's loudest
// 10 ms at the gain its voice is heard at, after distance and the world's headroom), no hit
// comes near the player's own shot, and most sit under the loudest zombie heard with them.
// With TESSAROK_SOUND_DIR set the fight is also written there as firefight.wav.
TEST_F(FirefightTest, ItsHitsSitUnderTheShotsAndTheVoices)
{
    SetUpFight();
    if (HasFatalFailure())
        return;
    const auto has = [](const std::string& name, const char* part)
    { return name.find(part) != std::string::npos; };
    const Kind hits = KindOf([&](const std::string& n) { return n.rfind("impact_", 0) == 0; });
    const Kind shots = KindOf([&](const std::string& n) { return has(n, "_shot"); });
    const Kind voices = KindOf(
        [&](const std::string& n)
        {
            return (has(n, "zombie_") || has(n, "brute_") || has(n, "bomber_") || has(n, "hunter_") ||
                    has(n, "swat_") || has(n, "commando_")) &&
                   (has(n, "groan") || has(n, "attack") || has(n, "hurt") || has(n, "death") ||
                    has(n, "rage"));
        });
    ASSERT_EQ(hits.clips.size(), 5u);

    Input::Push(InputEvent::MouseDown(Input::MousePosition()));
    std::vector<float> underShot, underVoice;
    float loudestHit = -std::numeric_limits<float>::infinity(), quietestShot = 0;
    for (int frame = 0; frame < 8 * 60; ++frame)
    {
        Frames(1);
        const float hit = hits.HeardDb(*audio), shot = shots.HeardDb(*audio), voice = voices.HeardDb(*audio);
        if (!std::isfinite(hit))
            continue;
        loudestHit = std::max(loudestHit, hit);
        if (std::isfinite(shot))
        {
            underShot.push_back(shot - hit);
            quietestShot = std::min(quietestShot, shot);
        }
        if (std::isfinite(voice))
            underVoice.push_back(voice - hit);
    }
    Input::Push(InputEvent::MouseUp(Input::MousePosition()));
    if (const char* dump = std::getenv("TESSAROK_SOUND_DIR")) // the fight as heard, for listening
        WriteWav(std::string(dump) + "/firefight.wav", {2, audio->SampleRate(), audio->Rendered()});
    ASSERT_GT(underShot.size(), 60u) << "hits were heard through much of the fight";
    ASSERT_GT(underVoice.size(), 60u);
    std::printf("hits: loudest %.1f dB; under the shot by %.1f dB at least, %.1f median; under the loudest "
                "voice by %.1f median, %.1f at the 10th percentile\n",
                loudestHit, Percentile(underShot, 0), Percentile(underShot, 0.5f),
                Percentile(underVoice, 0.5f), Percentile(underVoice, 0.1f));
    EXPECT_GE(Percentile(underShot, 0), 6.0f) << "a hit came within 6 dB of the player's shot";
    EXPECT_GE(Percentile(underVoice, 0.5f), 3.0f) << "hits stand over the crowd's voices";
    EXPECT_GE(Percentile(underVoice, 0.1f), 0.0f) << "hits stand over the crowd's voices too often";
    EXPECT_LT(loudestHit, quietestShot) << "a hit sounded louder than the quietest shot";
}
