#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SoundLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "scenes/GameContent.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <glm/gtx/quaternion.hpp>

#include <array>
#include <optional>
#include <string>

using namespace engine;

namespace
{
const std::array<const char*, 5> kImpacts = {"impact_concrete", "impact_metal", "impact_wood", "impact_sand",
                                             "impact_flesh"};

/// A muzzle placed `standOff` metres out from one face of a collider tagged or named `what`, looking at it
/// with nothing else in the way; none when no such face is found.
struct Aim
{
    glm::vec3 from;
    glm::vec3 direction;
};
std::optional<Aim> ClearShotAt(Scene& scene, const std::string& what, int mask)
{
    constexpr float kStandOff = 1.5f;
    const glm::vec3 faces[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}, {0, 1, 0}};
    for (Collider* collider : scene.FindObjectsOfType<Collider>())
    {
        if ((collider->Owner().Tag() != what && collider->Owner().Name() != what) || collider->isTrigger)
            continue;
        glm::vec3 lo, hi;
        if (!collider->WorldBounds(lo, hi))
            continue;
        const glm::vec3 centre = (lo + hi) / 2.0f;
        for (glm::vec3 face : faces)
        {
            const glm::vec3 from = centre + face * ((hi - lo) / 2.0f + kStandOff);
            RaycastHit hit;
            if (Physics::Raycast(from, -face, hit, 2 * kStandOff, mask) && hit.collider == collider)
                return Aim{from, -face};
        }
    }
    return std::nullopt;
}

/// The impact sounds that play now, by name.
std::string Playing(AudioSystem& audio)
{
    std::string heard;
    for (const char* name : kImpacts)
        if (audio.VoiceCount(*GameContent::Sounds().Get(name)) > 0)
            heard += heard.empty() ? name : std::string(" ") + name;
    return heard;
}

/// Fires one round of `gun` from `aim`, reaching `range`, and says which impact sounds it started.
std::string ShotFrom(AudioSystem& audio, WeaponBase& gun, const Aim& aim, float range)
{
    gun.shootPoint->SetPosition(aim.from);
    gun.shootPoint->SetRotation(glm::rotation(glm::vec3(0, 0, 1), aim.direction));
    gun.HitDetection(range, gun.GetDamage());
    return Playing(audio);
}
} // namespace

// A round of the player's own gun, fired through the weapon's hit rays into each kind of
// surface of the shipped maps, plays that surface's impact from where it struck; untagged
// ground sounds as the map's ground, what stands on it as what it is made of (the island's
// rocks as stone, its huts as wood, not as the sand round them), and a zombie as flesh.
TEST_F(GameTest, AShotSoundsAsTheSurfaceItStrikes)
{
    ASSERT_TRUE(BootToMenu());
    AudioSystem& audio = AudioSystem::Open(GameBootstrap::AudioOptionsFor(AudioMode::Silent));
    struct Case
    {
        const char* scene;
        const char* what; ///< a tag, or the name of the objects shot at
        const char* sound;
    };
    const Case cases[] = {
        {"sv_urban", "Concrete", "impact_concrete"},
        {"sv_urban", "Wood", "impact_wood"},
        {"sv_urban", "Untagged", "impact_concrete"}, // the town's streets and walls
        {"sv_urban", "Car", "impact_metal"},
        {"sv_labs", "Metal", "impact_metal"},
        {"sv_labs", "Tile", "impact_concrete"},
        {"sv_labs", "Untagged", "impact_sand"}, // the yard's earth and grass
        {"sv_labs", "Van", "impact_metal"},
        {"sv_labs", "Wall", "impact_concrete"},
        {"sv_island", "Untagged", "impact_sand"},
        {"sv_island", "Wood", "impact_wood"},
        {"sv_island", "Rock", "impact_concrete"},
        {"sv_island", "HutWall", "impact_wood"},
        {"sv_island", "Barrel", "impact_metal"},
    };
    std::string loaded;
    WeaponBase* gun = nullptr;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.scene) + " " + c.what);
        if (loaded != c.scene)
        {
            Eng().LoadScene(c.scene);
            ASSERT_TRUE(
                RunUntil([] { return GameManager::Instance() && GameManager::Instance()->Started(); }));
            loaded = c.scene;
        }
        Seconds(1.5); // what sounded before has ended
        gun = WeaponManager::Instance()->CurrentWeaponBase();
        ASSERT_TRUE(gun && gun->shootPoint);
        ASSERT_NE(gun->weaponMask, 0);
        ASSERT_EQ(Playing(audio), "");
        std::optional<Aim> aim = ClearShotAt(Eng().ActiveScene(), c.what, gun->weaponMask);
        ASSERT_TRUE(aim) << "no clear face to shoot at";
        EXPECT_EQ(ShotFrom(audio, *gun, *aim, gun->range), c.sound);
    }

    // A zombie struck from close by, the ray ending short of any wall behind it: flesh.
    Seconds(1.5);
    Enemy& zombie = *EnemySpawner::Instance()->SpawnRandomZombie(0).GetComponent<Enemy>();
    Frames(2);
    Collider* zone = nullptr;
    for (Collider* collider : zombie.Owner().GetComponentsInChildren<Collider>())
        if (collider->Owner().Tag() == "Enemy")
            zone = collider;
    ASSERT_TRUE(zone);
    glm::vec3 lo, hi;
    ASSERT_TRUE(zone->WorldBounds(lo, hi));
    const glm::vec3 centre = (lo + hi) / 2.0f;
    EXPECT_EQ(ShotFrom(audio, *gun, {centre + glm::vec3(0, 0, 1.2f), {0, 0, -1}}, 2), "impact_flesh");
}
