#include "WorldFixture.h"

#include "match/EnemySpawner.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ExplosiveTemplates.h"
#include "weapons/ClaymoreProjectile.h"
#include "weapons/Explosive.h"
#include "weapons/PooledGrenade.h"
#include "weapons/PooledRocket.h"
#include "weapons/StunProjectile.h"

#include <glm/gtc/quaternion.hpp>

using namespace engine;

/// The shipped thrown grenade and flashbang, with their content numbers, sounds and models,
/// thrown onto flat ground beside a zombie: the grenade bounces and lies (a contact does not
/// set it off), bursts on its fuse and kills the zombie within its radius; the flashbang
/// bursts on its fuse and holds a zombie still. No error on the way.
TEST_F(WorldTest, TheShippedThrownGrenadeAndFlashbangBurstOnTheirFuses)
{
    Ground();
    PoolManager& pools = Pools();
    ExplosiveTemplates::AddPools(pools);
    Frames(1);

    Enemy& near = *pools.Get("Zombie1", {2, 0, 0}, glm::quat(1, 0, 0, 0)).GetComponent<Enemy>();
    Enemy& stunned = *pools.Get("Zombie2", {-12, 0, 2}, glm::quat(1, 0, 0, 0)).GetComponent<Enemy>();
    Frames(2);

    auto& grenadeObject = pools.Get("M67Grenade", {0, 1.2f, 0}, glm::quat(1, 0, 0, 0));
    Explosive& grenade = *grenadeObject.GetComponent<Explosive>();
    grenadeObject.GetComponent<Rigidbody>()->AddForce({1, 2, 0}, ForceMode::VelocityChange);
    ASSERT_LT(grenade.ExplosiveRadius(), 20.0f);
    const float fuse = grenade.m_DetonationTime;
    Frames(static_cast<int>((fuse - 0.1f) / 0.02f), 0.02f);
    EXPECT_FALSE(grenade.Detonated()) << "landing does not set it off";
    EXPECT_LT(grenade.GetTransform().Position().y, 0.3f) << "it fell to the ground";
    Frames(10, 0.02f);
    ASSERT_TRUE(grenade.Detonated());
    EXPECT_TRUE(near.MainHealth()->isDead) << "2 units from a hand grenade";

    auto& flashObject = pools.Get("Flashbang", {-12, 1, 0}, glm::quat(1, 0, 0, 0));
    StunProjectile& flashbang = *flashObject.GetComponent<StunProjectile>();
    Frames(static_cast<int>((flashbang.m_DetonationTime + 0.1f) / 0.02f), 0.02f);
    ASSERT_TRUE(flashbang.Detonated());
    EXPECT_TRUE(stunned.Stunned());
    EXPECT_FALSE(stunned.MainHealth()->isDead) << "a flashbang deals no damage";
    Frames(static_cast<int>(4 / 0.02f), 0.02f);
    EXPECT_FALSE(grenadeObject.ActiveSelf()) << "back in its pool after its blast sound";
}

/// The shipped launched rounds and placed charges, with their content numbers, sounds and
/// models, on flat ground with a wall: a rocket flies straight and bursts on the zombie in its
/// path; a grenade lobbed over open ground arcs down and bursts where it lands; a C4 charge
/// lies where it lands until it is set off; a claymore mine stands, arms and goes off for a
/// zombie that comes near. No error on the way.
TEST_F(WorldTest, TheShippedLaunchedRoundsAndChargesFlyLieAndBurst)
{
    Ground();
    PoolManager& pools = Pools();
    ExplosiveTemplates::AddPools(pools);
    Frames(1);
    auto zombie = [&pools](const char* kind, glm::vec3 at) -> Enemy&
    {
        Enemy& z = *pools.Get(kind, at, glm::quat(1, 0, 0, 0)).GetComponent<Enemy>();
        z.MainHealth()->SetMaxValue(100);
        z.MainHealth()->SetValue(100);
        return z;
    };
    auto launch = [&pools](const char* pool, glm::vec3 at, glm::vec3 velocity) -> Explosive&
    {
        auto& o = pools.Get(pool, at, glm::quatLookAtLH(glm::normalize(velocity), glm::vec3(0, 1, 0)));
        o.GetComponent<Rigidbody>()->SetVelocity(velocity);
        return *o.GetComponent<Explosive>();
    };

    // The rocket: straight at a zombie 8 m off, whatever gravity would do to it.
    Enemy& target = zombie("Zombie1", {8, 0, 0});
    Frames(2);
    auto& rocket = dynamic_cast<PooledRocket&>(launch("LauncherRocket", {0, 1.4f, 0}, {55, 0, 0}));
    rocket.SetRocketType(RocketType::M72);
    rocket.PlayOpenWingAnimation(RocketType::M72);
    Frames(15, 0.02f);
    ASSERT_TRUE(rocket.Detonated());
    EXPECT_NEAR(rocket.DetonatedPosition().x, 7.6f, 0.8f) << "at the zombie";
    EXPECT_NEAR(rocket.DetonatedPosition().y, 1.4f, 0.05f) << "it flew straight";
    EXPECT_TRUE(target.MainHealth()->isDead);
    EXPECT_FALSE(rocket.m_SmokeRef->GetTransform().Parent()) << "the trail stays behind";

    // The grenade: lobbed up and away over open ground, it comes down and bursts on landing.
    auto& grenade = dynamic_cast<PooledGrenade&>(launch("LauncherGrenade", {-5, 1.4f, 5}, {0, 6, -10}));
    grenade.SetGrenadeType(GrenadeType::Grenade40mm);
    Frames(40, 0.02f);
    EXPECT_FALSE(grenade.Detonated()) << "still in the air";
    Frames(40, 0.02f);
    ASSERT_TRUE(grenade.Detonated());
    EXPECT_LT(grenade.DetonatedPosition().y, 0.3f) << "on the ground";
    EXPECT_LT(grenade.DetonatedPosition().z, -5.0f) << "ahead of where it left";

    // The C4 charge: thrown, it lies and waits for the detonation.
    Enemy& near = zombie("Zombie2", {-8, 0, -3});
    Explosive& charge = launch("C4Charge", {-8, 0.6f, 0}, {0, 1, -3});
    Frames(static_cast<int>(4 / 0.02f), 0.02f);
    EXPECT_FALSE(charge.Detonated());
    EXPECT_LT(charge.GetTransform().Position().y, 0.1f) << "on the ground";
    EXPECT_FALSE(near.MainHealth()->isDead);
    charge.Detonate();
    EXPECT_TRUE(near.MainHealth()->isDead);

    // The claymore: placed, upright, armed after its delay, and set off by a zombie 4 m away.
    auto& mine = dynamic_cast<ClaymoreProjectile&>(launch("ClaymoreMine", {-15, 0.5f, 10}, {0, 0.5f, 1.5f}));
    Frames(static_cast<int>(2 / 0.02f), 0.02f);
    ASSERT_TRUE(mine.Armed());
    EXPECT_TRUE(mine.m_ActivatedFeedback->ActiveSelf());
    EXPECT_NEAR(mine.GetTransform().Up().y, 1, 1e-3f) << "it stands upright";
    EXPECT_FALSE(mine.Detonated()) << "no zombie near";
    const glm::vec3 at = mine.GetTransform().Position();
    EnemySpawner& spawner = Active().CreateObject("Spawner").AddComponent<EnemySpawner>();
    Frames(1);
    Enemy& walker = zombie("Zombie3", {at.x + 4, 0, at.z});
    spawner.zombies.emplace_back(&walker);
    Frames(2, 0.02f);
    EXPECT_TRUE(mine.Detonated());
    EXPECT_TRUE(walker.MainHealth()->isDead);
}
