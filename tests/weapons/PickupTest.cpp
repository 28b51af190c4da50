/*
 * Covers the pooled objects that lie in the arena: ammo boxes, hand grenades and spent cases. Drop
 * takes a copy from its pool, and the player's collider then enters it, either through physics
 * steps or by a direct OnTriggerEnter call. A pickup that is taken or runs out of time is switched
 * off, so ActiveSelf tells whether it is still out.
 */
#include "WeaponArena.h"

#include "foundation/GameSettings.h"
#include "match/MatchHooks.h"

using namespace engine;

class PickupTest : public WeaponArena
{
protected:
    GameObject& Drop(const std::string& pool, const glm::vec3& at)
    {
        return m_Pools->Get(pool, at, glm::quat(1, 0, 0, 0));
    }
    glm::vec3 Feet() const { return m_Player.object->GetTransform().Position(); }
    Collider& PlayerCollider() const { return *m_Player.object->GetComponent<CharacterController>(); }
};

TEST_F(PickupTest, WalkingIntoAnAmmoBoxGivesTheWeaponInHandItsPickupOnce)
{
    BuildAndInit();
    const int before = m_Colt->bulletsLeft;
    // Dropped at the player's feet, so the physics steps raise the trigger entry themselves.
    GameObject& box = Drop("AmmoBox", Feet());
    Steps(2);
    EXPECT_EQ(m_Colt->bulletsLeft, before + m_Colt->pickupAmmo);
    EXPECT_FALSE(box.ActiveSelf()) << "back in its pool at once";

    // Two entries in one moment take it once.
    GameObject& second = Drop("AmmoBox", {0, 0.3f, 12});
    auto* pickup = second.GetComponent<PooledAmmoBox>();
    // Both calls come with no frame between them, so the box has to remember that it is taken. The
    // total of two pickups is one for each box.
    pickup->OnTriggerEnter(PlayerCollider());
    pickup->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(m_Colt->bulletsLeft, before + 2 * m_Colt->pickupAmmo);
}

TEST_F(PickupTest, WithTheKnifeInHandThePrimaryTakesItAndWithoutAPrimaryTheSecondary)
{
    BuildAndInit();
    m_Manager->UseMelee();
    const int colt = m_Colt->bulletsLeft;
    const int m36 = m_M36->bulletsLeft;
    m_Manager->PickupAmmo();
    EXPECT_EQ(m_Colt->bulletsLeft, colt + m_Colt->pickupAmmo);

    // The shooting range hands out no primary weapon.
    m_Manager->primaryWeapon = nullptr;
    // The manager holds the primary both as an object and as a weapon base, so both are cleared
    // before the ammo can fall to the secondary.
    m_Manager->SetPrimaryWeaponBase(nullptr);
    m_Manager->PickupAmmo();
    EXPECT_EQ(m_M36->bulletsLeft, m36 + m_M36->pickupAmmo);
    EXPECT_EQ(m_Colt->bulletsLeft, colt + m_Colt->pickupAmmo);
}

TEST_F(PickupTest, AnUntouchedPickupGoesAfterThirtySeconds)
{
    BuildAndInit();
    GameObject& box = Drop("AmmoBox", {0, 0.3f, 12});
    // 29.5 s and then 30.5 s enclose the limit of thirty seconds.
    RunSeconds(29.5);
    EXPECT_TRUE(box.ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(PickupTest, AHandGrenadeIsTakenOnlyBelowTheMatchLimit)
{
    ASSERT_EQ(GameSettings::MaxGrenades, 3); // the limit without a match controller
    int held = 3;
    // The hooks read and write the local count, so the test sees directly what the pickup adds.
    MatchHooks::grenadesHave = [&] { return held; };
    MatchHooks::setGrenadesHave = [&](int n) { held = n; };
    BuildAndInit();
    GameObject& grenade = Drop("AmmoHandGrenade", {0, 0.3f, 12});
    auto* pickup = grenade.GetComponent<PooledAmmoHandGrenade>();
    pickup->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(grenade.ActiveSelf()) << "at the limit it stays";
    EXPECT_EQ(held, 3);
    held = 2; // one thrown
    pickup->OnTriggerEnter(PlayerCollider());
    EXPECT_EQ(held, 3);
    EXPECT_FALSE(grenade.ActiveSelf());
}

TEST_F(PickupTest, AShotThrowsACaseOfTheGunsKindThatGoesBackAfterThreeSeconds)
{
    BuildAndInit();
    // Waits out the draw, during which the gun would not fire.
    RunSeconds(0.6);
    m_Colt->Fire();
    RunSeconds(0.05); // the fire clip's case event
    GameObject* thrown = nullptr;
    for (const auto& copy : m_Pools->GetPoolGroup("Case")->objectList)
        if (copy && copy->ActiveSelf())
            thrown = copy.Get();
    ASSERT_NE(thrown, nullptr);
    auto* c = thrown->GetComponent<PooledCase>();
    EXPECT_TRUE(c->m_PistolCaseMesh->ActiveSelf());
    EXPECT_FALSE(c->m_ShellMesh->ActiveSelf());
    EXPECT_GT(glm::length(c->Rigidbody()->Velocity()), 1.0f);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*c->Collider(), PlayerCollider()));

    // A pooled copy keeps its last mesh, so setting a type must also hide the mesh of the one
    // before.
    c->SetCaseType(CaseType::Shell); // the same copy, another gun
    EXPECT_TRUE(c->m_ShellMesh->ActiveSelf());
    EXPECT_FALSE(c->m_PistolCaseMesh->ActiveSelf());
    EXPECT_THROW(c->SetCaseType(static_cast<CaseType>(9)), engine::Exception);

    // With the 0.05 s already run this passes the three seconds, even though the case left
    // slightly after the shot.
    RunSeconds(3);
    EXPECT_FALSE(thrown->ActiveSelf());
}
