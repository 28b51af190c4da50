#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "combatants/Player.h"
#include "foundation/MultiChannelAudioSource.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "scenes/GameBootstrap.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

using namespace engine;

// Twenty zombies come at the player from all round while it empties its gun at them, in the
// real downtown scene with its ambience. Rendered through the loopback device (no
// limiter) the mix never reaches full scale, and every shot of the player's own gun is heard:
// no crowd of growls and blows takes its voices.
TEST_F(GameTest, ATwentyZombieFirefightNeitherClipsNorDropsThePlayersGun)
{
    ASSERT_TRUE(BootToMenu());
    AudioSystem& audio = AudioSystem::Open(GameBootstrap::AudioOptionsFor(AudioMode::Loopback));
    ASSERT_EQ(audio.Mode(), AudioMode::Loopback);
    Eng().LoadScene("sv_urban");
    ASSERT_TRUE(RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
    Player& player = *Player::Instance();
    WeaponBase* gun = WeaponManager::Instance()->CurrentWeaponBase();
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

    audio.ClearRendered();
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
