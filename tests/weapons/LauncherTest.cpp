#include "WeaponArena.h"

#include "platform/core/Errors.h"
#include "platform/physics/Physics.h"
#include "weapons/GrenadeLauncherWeapon.h"
#include "weapons/RPG7.h"
#include "weapons/RocketLauncherWeapon.h"
#include "weapons/STKGW.h"

using namespace engine;

namespace
{
/// Everything that the launchers' upgrades and classes look for.
constexpr std::initializer_list<const char*> kParts = {
    "IronSight",        "NewStock",     "OriginalStock", "OriginalBarrel", "ShortBarrel",
    "ShortBarrelFlash", "Scope",        "OriginalSight", "OriginalRef",    "NewRef",
    "WarheadPG7",       "WarheadPG7VR", "MuzzleFlash"};
} // namespace

/// The launchers with their content numbers, in hand with stand-in clips, and the stand-in
/// projectiles of the weapon arena.
class LauncherTest : public WeaponArena
{
protected:
    /// Draw, fire, one reload (the grenade rifle's loads at its insertion event), the XM25's
    /// reload from empty, the sprint pose.
    static std::shared_ptr<AnimatorController> LauncherController(const std::string& name)
    {
        auto controller = std::make_shared<AnimatorController>(name);
        controller->AddFloat("ReloadSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        OneShot(base, "Draw", 0.3f, {{0.05f, "OnDraw"}});
        OneShot(base, "Fire", 0.3f, {});
        if (name == "STKGW")
            OneShot(base, "Reload", 1.5f,
                    {{0.4f, "OnMagIn"},
                     {1.0f, "OnBulletInserted"},
                     {1.2f, "OnBoltForwarded"},
                     {1.4f, "OnReloadFinish"}},
                    "ReloadSpeed");
        else
            OneShot(base, "Reload", 1.5f, {{1.0f, "OnMagIn"}, {1.4f, "OnReloadFinish"}}, "ReloadSpeed");
        OneShot(base, "ReloadEmpty", 1.8f, {{1.0f, "OnMagIn"}, {1.6f, "OnReloadFinish"}}, "ReloadSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();
        return controller;
    }

    /// The arena with every launcher built and initialised, the colt in hand.
    void BuildLaunchers()
    {
        Build();
        for (const char* name : {"GrenadePistol", "STKGW", "M79", "M320", "XM25", "M72", "RPG7"})
            m_Launchers[name] = &MakeWeapon<ProjectileWeapon>(name, LauncherController(name), kParts);
        m_Manager->Init();
        Run(1);
    }

    /// That launcher in hand past its draw's fire lock.
    template <typename T = ProjectileWeapon>
    T& Hand(const std::string& name)
    {
        m_Manager->CurrentWeaponBase()->Owner().SetActive(false);
        m_Manager->primaryWeapon = m_Manager->weapons.at(name);
        m_Manager->currentWeapon = m_Manager->primaryWeapon;
        m_Manager->ReselectWeapon();
        RunSeconds(0.6);
        return dynamic_cast<T&>(*m_Launchers.at(name));
    }

    /// The one copy of the pool that is out.
    Explosive* Launched(const std::string& pool) const
    {
        Explosive* found = nullptr;
        for (const auto& copy : m_Pools->GetPoolGroup(pool)->objectList)
            if (copy && copy->ActiveSelf())
            {
                EXPECT_EQ(found, nullptr) << "one copy out of " << pool;
                found = copy->GetComponent<Explosive>();
            }
        return found;
    }

    /// Puts every copy of the pool back.
    void ReturnAll(const std::string& pool) const
    {
        for (const auto& copy : m_Pools->GetPoolGroup(pool)->objectList)
            if (copy && copy->ActiveSelf())
                m_Pools->Return(*copy);
    }

    std::map<std::string, ProjectileWeapon*> m_Launchers;
};

// A launcher shot deals no hit-scan damage to the zombie in its line: it takes one projectile
// from the launcher's pool at the muzzle, hands it the weapon's damage as its direct hit and
// the launcher's explosion damage and radius, keeps it off the player's capsule and sends it
// along the spread at the launch speed; the projectile shows the launcher's model.
TEST_F(LauncherTest, AShotLaunchesAtItsPowerAlongTheSpreadAndDealsNoHitScanDamage)
{
    struct Case
    {
        const char* name;
        const char* pool;
        const char* model;
    };
    BuildLaunchers();
    Enemy& zombie = ZombieAt({-10, 0, -12});
    const float life = zombie.MainHealth()->Value();
    for (const Case c :
         {Case{"GrenadePistol", "LauncherGrenade", "Grenade40mm"},
          Case{"STKGW", "LauncherGrenade", "GrenadeSTKGW"}, Case{"M79", "LauncherGrenade", "Grenade40mm"},
          Case{"M320", "LauncherGrenade", "Grenade40mm"}, Case{"XM25", "LauncherGrenade", "Grenade20mm"},
          Case{"M72", "LauncherRocket", "RocketM72"}, Case{"RPG7", "LauncherRocket", "RocketRPG7Original"}})
    {
        SCOPED_TRACE(c.name);
        ProjectileWeapon& w = Hand(c.name);
        const WeaponDefinition d = Definition(c.name);
        ASSERT_EQ(w.projectileName, c.pool);
        w.spread = 0;
        w.Fire();
        Explosive* p = Launched(c.pool);
        ASSERT_NE(p, nullptr);
        EXPECT_FLOAT_EQ(p->DirectHitDamage(), d.damage);
        EXPECT_FLOAT_EQ(p->ExplosionDamage(), d.projectileExplosionDamage);
        EXPECT_FLOAT_EQ(p->ExplosiveRadius(), d.explosiveRadius);
        const glm::vec3 velocity = p->Owner().GetComponent<Rigidbody>()->Velocity();
        const glm::vec3 forward = w.shootPoint->Forward();
        EXPECT_NEAR(glm::distance(velocity, forward * d.projectilePower), 0, 1e-3f * d.projectilePower);
        EXPECT_NEAR(glm::distance(p->GetTransform().Position(), w.shootPoint->Position()), 0, 1e-4f);
        EXPECT_TRUE(Physics::GetIgnoreCollision(*p->Owner().GetComponent<Collider>(),
                                                *Player::characterController()));
        for (const auto& part : p->GetTransform().Children())
        {
            EXPECT_EQ(part->Owner().ActiveSelf(), part->Owner().Name() == c.model) << part->Owner().Name();
        }
        if (dynamic_cast<PooledRocket*>(p))
        {
            Animator* wings = p->GetTransform().FindDeep(c.model)->Owner().GetComponent<Animator>();
            EXPECT_EQ(wings->GetCurrentStateName(), "WingOpen");
        }
        Run(1);
        EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), life) << "no hit-scan";

        // With its own spread it leaves off the line, at the same speed.
        ReturnAll(c.pool);
        w.spread = d.spread;
        w.bulletsInClip = 1;
        w.isFireLocked = false;
        w.Fire();
        p = Launched(c.pool);
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(glm::length(p->Owner().GetComponent<Rigidbody>()->Velocity()), d.projectilePower,
                    1e-3f * d.projectilePower);
        ReturnAll(c.pool);
        RunSeconds(1.6); // the delayed reload of a single-round launcher ends
    }
}

// The reload clip of each launcher: the XM25 has one of its own from an empty magazine; every
// other grenade and rocket launcher reloads with "Reload" however empty it is.
TEST_F(LauncherTest, OnlyTheXM25HasAReloadFromEmpty)
{
    BuildLaunchers();
    for (const auto& [name, launcher] : m_Launchers)
        for (int clip : {0, 1})
        {
            launcher->bulletsInClip = clip;
            const bool own = name == "XM25" && clip == 0;
            EXPECT_EQ(launcher->GetReloadAnimationName(), own ? "ReloadEmpty" : "Reload")
                << name << " with " << clip;
        }
}

// The grenade rifle's magazine event only sounds: its rounds go in at the insertion event, as
// many as fit (3 from a reserve of 12 into an empty magazine).
TEST_F(LauncherTest, TheGrenadeRiflesRoundsGoInAtTheInsertionEventNotAtTheMagazine)
{
    BuildLaunchers();
    auto& rifle = Hand<STKGW>("STKGW");
    rifle.bulletsInClip = 0;
    const int reserve = rifle.bulletsLeft;
    ASSERT_GE(reserve, rifle.ammoPerClip);
    rifle.Reload();
    RunSeconds(0.7); // past the magazine event at 0.4 s
    EXPECT_EQ(rifle.bulletsInClip, 0);
    EXPECT_EQ(rifle.bulletsLeft, reserve);
    RunSeconds(0.4); // past the insertion at 1.0 s
    EXPECT_EQ(rifle.bulletsInClip, rifle.ammoPerClip);
    EXPECT_EQ(rifle.bulletsLeft, reserve - rifle.ammoPerClip);
    RunSeconds(0.5);
    EXPECT_FALSE(rifle.isReloading);
}

// The RPG-7 takes the PG-7VR tandem warhead with the explosive-damage upgrade, else the PG-7,
// and fires the matching rocket; selected with a round it shows the warhead, empty it shows none.
class RPG7Test : public LauncherTest, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RPG7Test, ShowsTheWarheadOfItsUpgradeOnlyWhileLoaded)
{
    const bool upgraded = GetParam();
    if (upgraded)
        Attach("RPG7", "ExplosiveDamage");
    BuildLaunchers();
    auto& rpg = Hand<RPG7>("RPG7");
    GameObject& warhead = rpg.GetTransform().FindDeep(upgraded ? "WarheadPG7VR" : "WarheadPG7")->Owner();
    GameObject& other = rpg.GetTransform().FindDeep(upgraded ? "WarheadPG7" : "WarheadPG7VR")->Owner();
    EXPECT_EQ(rpg.m_Warhead.Get(), &warhead);
    EXPECT_TRUE(warhead.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
    rpg.spread = 0;
    rpg.Fire();
    Explosive* rocket = Launched("LauncherRocket");
    ASSERT_NE(rocket, nullptr);
    const char* model = upgraded ? "RocketRPG7Tandom" : "RocketRPG7Original";
    EXPECT_TRUE(rocket->GetTransform().FindDeep(model)->Owner().ActiveSelf());

    // Drawn again while empty: no warhead.
    rpg.StopAllRoutines();
    rpg.isReloading = false;
    rpg.bulletsInClip = 0;
    warhead.SetActive(true);
    m_Manager->ReselectWeapon();
    EXPECT_FALSE(warhead.ActiveSelf());
    EXPECT_FALSE(other.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Warheads, RPG7Test, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "WithTheExplosiveDamageUpgrade" : "Plain"; });

// The launched round shows exactly the model that it is given and none once it has burst; a
// value outside the types is an error that names it. The rocket unfolds the fins of the model
// asked for.
TEST_F(LauncherTest, TheLaunchedModelsFollowTheTypeAndAnUnknownTypeIsAnError)
{
    BuildLaunchers();
    auto& grenade =
        *m_Pools->Get("LauncherGrenade", {0, 20, 0}, glm::quat(1, 0, 0, 0)).GetComponent<PooledGrenade>();
    GameObject* grenades[] = {grenade.m_Grenade40mm.Get(), grenade.m_Grenade20mm.Get(),
                              grenade.m_GrenadeSTKGW.Get()};
    for (int type = 0; type < 3; ++type)
    {
        grenade.SetGrenadeType(static_cast<GrenadeType>(type));
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(grenades[i]->ActiveSelf(), i == type) << "type " << type << ", model " << i;
        }
    }
    try
    {
        grenade.SetGrenadeType(static_cast<GrenadeType>(3));
        ADD_FAILURE() << "no error";
    }
    catch (const Exception& e)
    {
        EXPECT_STREQ(e.what(), "Invalid Grenade Type: 3");
    }
    grenade.Detonate();
    for (GameObject* model : grenades)
    {
        EXPECT_FALSE(model->ActiveSelf()) << "hidden at the burst";
    }

    auto& rocket =
        *m_Pools->Get("LauncherRocket", {0, 20, 5}, glm::quat(1, 0, 0, 0)).GetComponent<PooledRocket>();
    GameObject* rockets[] = {rocket.m_RocketM72.Get(), rocket.m_RocketRPG7Original.Get(),
                             rocket.m_RocketRPG7Tandom.Get()};
    for (int type = 0; type < 3; ++type)
    {
        rocket.SetRocketType(static_cast<RocketType>(type));
        rocket.PlayOpenWingAnimation(static_cast<RocketType>(type));
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(rockets[i]->ActiveSelf(), i == type) << "type " << type << ", model " << i;
        }
        EXPECT_EQ(rockets[type]->GetComponent<Animator>()->GetCurrentStateName(), "WingOpen");
    }
    for (auto call : {+[](PooledRocket& r) { r.SetRocketType(static_cast<RocketType>(5)); },
                      +[](PooledRocket& r) { r.PlayOpenWingAnimation(static_cast<RocketType>(5)); }})
    {
        try
        {
            call(rocket);
            ADD_FAILURE() << "no error";
        }
        catch (const Exception& e)
        {
            EXPECT_STREQ(e.what(), "Invalid Rocket Type: 5");
        }
    }
    rocket.Detonate();
    for (GameObject* model : rockets)
    {
        EXPECT_FALSE(model->ActiveSelf()) << "hidden at the burst";
    }
}
