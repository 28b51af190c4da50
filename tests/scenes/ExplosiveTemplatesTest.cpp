#include "WorldFixture.h"

#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "scenes/ExplosiveTemplates.h"
#include "weapons/Explosive.h"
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
