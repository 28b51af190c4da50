/*
 * Checks how turrets choose targets, shoot, pay rewards and are carried, set down and picked up.
 * BuildSentries() sets up the scene, after which a test either takes a turret straight from its
 * pool with Take() or goes through the weapon manager with Deploy(), where the carried model's
 * clip events lead to the turret being set down. The carried turret's ammunition, lock and
 * cooldown are static members of MobileSentryGunWeaponManager, so they outlast the turret object
 * that was picked up. Time passes only while a test runs frames.
 */
#include "WeaponArena.h"

#include "match/GameModeBase.h"
#include "scenes/SentryTemplates.h"
#include "weapons/MobileSentryGun.h"
#include "weapons/MobileSentryGunWeapon.h"
#include "weapons/MobileSentryGunWeaponManager.h"
#include "weapons/SentryGun.h"

namespace
{
/// A mode that only stands in the scene, so that turrets search for zombies.
class StandingMode : public GameModeBase
{
public:
    // The routine ends as soon as it runs, so the mode itself brings no zombies into a test.
    engine::Routine CoManageGame() override { co_return; }
};
} // namespace

/// The weapon arena with the turrets' pools, a game mode, the carried turret's manager and the
/// carried turret in the hands. Its stand-in clip presses the button at 0.1 s, boots at 0.3 s and
/// sets the turret down at 0.6 s, at the "UsingSpeed" rate.
///
/// Turrets stand at `kTurretAt` facing +x; zombies stand 6 m in front of them.
class SentryTest : public WeaponArena
{
protected:
    static constexpr glm::vec3 kTurretAt{-10, 0, -16};
    static constexpr glm::vec3 kAhead{-4, 0, -16};

    // Builds the whole scene and must come before Take() or Deploy(). The order matters: the
    // turret pools are listed before the managers are made, and the carried turret hangs below the
    // weapon manager and is entered in its weapons before Init() runs. Technician skills have to
    // be set before this call, because the starting ammunition is already worked out when it
    // returns.
    void BuildSentries()
    {
        BuildLevel();
        m_Pools = &Pools();
        AddItemPools(*m_Pools);
        const SentryTemplates::Sounds sounds{Silence("SentryShot"), Silence("SentryDry")};
        for (std::string name : {"SentryGun", "MobileSentryGun"})
        {
            auto group = std::make_shared<PoolGroup>();
            group->name = name;
            group->targetTemplate = SentryTemplates::Template(name, sounds);
            // One copy to start with. The case with two turrets on one spot takes a second while
            // the first is still out, so the pool has to be able to grow.
            group->defaultSize = 1;
            group->extendSize = 1;
            m_Pools->m_SceneOnlyPoolGroups.push_back(group);
        }
        Point({0, 0, -12}, SpawnType::Normal, 90);
        m_Spawner = &Spawner(nullptr);
        Managers();
        Eng().BeginBuild();
        Active().CreateObject("GameMode").AddComponent<StandingMode>();
        m_SentryManager = &Active()
                               .CreateObject("MobileSentryGunWeaponManager")
                               .AddComponent<MobileSentryGunWeaponManager>();
        m_SentryManager->takeSound = Silence("Take");
        Eng().EndBuild();
        MakePlayer();
        MakeWeapons();
        MakeCarriedSentry();
        Run(2);
        m_Manager->Init();
        Run(1);
    }

    void MakeCarriedSentry()
    {
        using namespace engine;
        auto controller = std::make_shared<AnimatorController>("MobileSentryGun");
        controller->AddFloat("ReloadSpeed", 1);
        controller->AddFloat("UsingSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        // The draw clip is the whole deployment: its last event sets the turret down. UsingSpeed
        // scales the event times, so at 1 the turret stands after 0.6 s and at 2 it would after
        // 0.3 s.
        OneShot(base, "Draw", 0.8f, {{0.1f, "OnButtonPressed"}, {0.3f, "OnBoot"}, {0.6f, "OnDeployed"}},
                "UsingSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();

        Eng().BeginBuild();
        auto& o = Active().CreateObject("MobileSentryGun", &m_Manager->GetTransform());
        o.AddComponent<Animator>().SetController(controller);
        o.AddComponent<MultiChannelAudioSource>().m_ChannelLength = 2;
        auto& spawn = Active().CreateObject("SpawnPoint", &o.GetTransform());
        m_Carried = &o.AddComponent<MobileSentryGunWeapon>();
        m_Carried->spawnPoint = &spawn.GetTransform();
        m_Carried->shootPoint = &spawn.GetTransform();
        m_Carried->buttonSound = Silence("Button");
        m_Carried->bootSound = Silence("Boot");
        // The carried model starts hidden; it is shown only while a turret is being deployed.
        o.SetActive(false);
        Eng().EndBuild();
        m_Manager->weapons["MobileSentryGun"] = &o;
    }

    // Takes a turret from its pool without the carried weapon, its yaw of 90 degrees turning it
    // towards +x. T must be a component of the pooled object or a base of one, which is how
    // SentryGunBase serves for both pools.
    template <typename T>
    T& Take(const char* pool, const glm::vec3& at = kTurretAt)
    {
        engine::GameObject& object = m_Pools->Get(pool, at, engine::Transform::EulerToQuat({0, 90, 0}));
        return *object.GetComponent<T>();
    }

    /// Runs frames until `done` holds, at most `seconds`; whether it came.
    template <typename F>
    bool RunUntil(F done, double seconds = 3)
    {
        // The condition is tested before each frame, so one that already holds costs no frame, and
        // the run stops at the first frame that fulfils it. Tests rely on this to see the state
        // right after a single shot.
        for (int i = 0; i < static_cast<int>(seconds / kDt); ++i)
        {
            if (done())
                return true;
            Run(1);
        }
        return done();
    }

    /// Deploys the carried turret through the utility's handling; the deployed turret.
    MobileSentryGun* Deploy()
    {
        // Call this only with no turret deployed and the cooldown over: with one standing, the
        // same input is a pickup. The result is null if the turret is not down within 3 s, so
        // callers assert on it.
        m_Manager->HandleSentryGun();
        if (!RunUntil([] { return MobileSentryGunWeaponManager::Deployed; }))
            return nullptr;
        engine::GameObject* object = MobileSentryGunWeaponManager::SentryInstance.Get();
        return object ? object->GetComponent<MobileSentryGun>() : nullptr;
    }

    static bool Shown(const engine::Ref<engine::GameObject>& indicator) { return indicator->ActiveSelf(); }

    MobileSentryGunWeaponManager* m_SentryManager = nullptr;
    MobileSentryGunWeapon* m_Carried = nullptr;
};

// The two zombies at 6 m lie on opposite sides of the turret. The one behind wins because it comes
// earlier in the list, so the way the turret faces does not count.
TEST_F(SentryTest, PicksTheNearestLiveZombieAndTheEarlierOneOnATie)
{
    BuildSentries();
    Enemy& first = ZombieAt({-16, 0, -14}); // 6 m behind
    Enemy& second = ZombieAt({-4, 0, -14}); // 6 m ahead, later in the list
    ZombieAt({-10, 0, -6});                 // 8 m to the left
    auto& turret = Take<SentryGun>("SentryGun", {-10, 0, -14});
    // Without damage the zombies outlive the shots, and the target changes only through the Kill()
    // below.
    turret.m_Damage = 0;
    Run(1);
    EXPECT_EQ(turret.Target(), &first);

    first.MainHealth()->Kill();
    Run(2); // the zombie finds itself dead in its own frame step

    EXPECT_EQ(turret.Target(), &second);
}

// The lost time adds up over separate spells and goes back to 0 when the target is dropped. A
// frame is 1/64 s, so 96 frames are 1.5 s and the 2 s limit is reached after 32 more.
TEST_F(SentryTest, DropsATargetOnceTheLineOfFireWasEmptyForTwoSecondsInAll)
{
    BuildSentries();
    Enemy& zombie = ZombieAt(kAhead);
    auto& turret = Take<SentryGun>("SentryGun");
    turret.m_Damage = 0;
    // The crate stands at x = -7, between the turret at -10 and the zombie at -4.
    engine::GameObject& blocker = Box("Crate", {-7, 1, -16}, {0.3f, 2, 2}).Owner();

    Run(96); // 1.5 s behind the crate
    ASSERT_EQ(turret.Target(), &zombie);
    EXPECT_FLOAT_EQ(turret.LostTime(), 1.5f);
    EXPECT_FALSE(turret.Firing());

    blocker.SetActive(false);
    Run(6);
    EXPECT_TRUE(turret.Firing());
    EXPECT_FLOAT_EQ(turret.LostTime(), 1.5f) << "a clear line of fire does not reset the lost time";

    blocker.SetActive(true);
    // 1.5 s + 31/64 s is about 1.98 s, one frame short of the limit.
    Run(31);
    EXPECT_EQ(turret.Target(), &zombie);
    Run(1); // 0.5 s into the second spell
    EXPECT_EQ(turret.Target(), nullptr);
    EXPECT_FLOAT_EQ(turret.LostTime(), 0);
    Run(1);
    // The crate is still in the way, so the search does not ask for a clear line of fire; only
    // keeping the target does.
    EXPECT_EQ(turret.Target(), &zombie) << "the next frame searches again";
}

TEST_F(SentryTest, ShotsHurtTheZombieUseBulletsAndShowTheAmmunitionLevel)
{
    BuildSentries();
    Enemy& zombie = ZombieAt(kAhead);
    auto& turret = Take<SentryGun>("SentryGun");
    // One bullet above the low mark: 101 shows no indicator, and the first shot brings the count
    // to 100, where the low one comes on.
    turret.SetBulletsLeft(101);
    EXPECT_FALSE(Shown(turret.m_LowAmmoIndicator));
    EXPECT_FALSE(Shown(turret.m_NoAmmoIndicator));

    // Taken before the first shot, as the position the recoil is measured from.
    const float restZ = turret.m_GunTransform->LocalPosition().z;
    ASSERT_TRUE(RunUntil([&] { return turret.BulletsLeft() < 101; }));
    EXPECT_EQ(turret.BulletsLeft(), 100);
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), 97) << "3 damage a bullet";
    Run(1);
    EXPECT_LT(turret.m_GunTransform->LocalPosition().z, restZ - 0.01f) << "the gun kicks back";
    EXPECT_TRUE(Shown(turret.m_LowAmmoIndicator));
    EXPECT_FALSE(Shown(turret.m_NoAmmoIndicator));

    turret.SetBulletsLeft(1);
    ASSERT_TRUE(RunUntil([&] { return turret.BulletsLeft() < 1; }));
    EXPECT_EQ(turret.BulletsLeft(), 0);
    // The two indicators exclude each other: at 0 the empty one replaces the low one.
    EXPECT_FALSE(Shown(turret.m_LowAmmoIndicator));
    EXPECT_TRUE(Shown(turret.m_NoAmmoIndicator));

    // Out of bullets it dry-fires once a second and hurts nothing.
    const float health = zombie.MainHealth()->Value();
    // Long enough for at least two dry shots at one a second.
    RunSeconds(2.5);
    EXPECT_EQ(turret.BulletsLeft(), 0);
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), health);
    // Firing() tells that the turret is engaging its target, not that bullets leave it; it stays
    // true with none left.
    EXPECT_TRUE(turret.Firing());
    EXPECT_NEAR(turret.m_GunTransform->LocalPosition().z, restZ, 1e-3f) << "the gun is back where it rests";
}

TEST_F(SentryTest, AKillingShotPaysTheRewardOnceAndCountsForItsKind)
{
    struct Case
    {
        const char* pool;
        int turrets;
        float health;
        int points;
        int sentryKills;
        int mobileKills;
    };
    const Case cases[] = {
        {"SentryGun", 1, 3, 10, 1, 0},       // 3 damage takes the last 3 hit points
        {"MobileSentryGun", 1, 2, 10, 0, 1}, // the mobile kind counts apart
        // Two turrets on one spot shoot in the same frame: the second shot finds the zombie
        // at 0 and pays nothing.
        {"SentryGun", 2, 3, 10, 1, 0},
    };
    BuildSentries();
    PlayerData& profile = PlayerDataManager::SavedData();
    // Each case in a lane of its own; the earlier lanes' zombies are dead.
    float lane = -16;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.pool) + " x" + std::to_string(c.turrets));
        // The profile is shared by the cases, so the kill counters start from 0 in each.
        profile.killsSentry = 0;
        profile.killsMobileSentry = 0;
        Enemy& zombie = ZombieAt({-4, 0, lane});
        zombie.Owner().GetComponent<KillReward>()->points = 10;
        // The hit points are no more than the 3 damage of one bullet, so the first shot kills.
        zombie.MainHealth()->ForceSet(c.health);
        m_Points->SetPoints(0);
        std::vector<SentryGunBase*> turrets;
        for (int i = 0; i < c.turrets; ++i)
        {
            turrets.push_back(&Take<SentryGunBase>(c.pool, {-10, 0, lane}));
            turrets.back()->SetBulletsLeft(100);
        }
        ASSERT_TRUE(RunUntil([&] { return turrets.front()->BulletsLeft() < 100; }));
        // The run stopped at the first turret's shot, so a second turret also at 99 shows that
        // both fired by that frame.
        for (SentryGunBase* turret : turrets)
            EXPECT_EQ(turret->BulletsLeft(), 99) << "one shot each, in the same frame";
        // Gives the zombie time to find itself dead, and would let a second reward show up if one
        // were paid.
        RunSeconds(0.5);
        EXPECT_EQ(m_Points->Points(), c.points);
        EXPECT_EQ(profile.killsSentry, c.sentryKills);
        EXPECT_EQ(profile.killsMobileSentry, c.mobileKills);
        EXPECT_TRUE(zombie.Dead());
        // Returned turrets cannot shoot into the next lane, and the third case can take the first
        // one's copy again.
        for (SentryGunBase* turret : turrets)
            m_Pools->Return(turret->Owner());
        lane += 8;
    }
}

TEST_F(SentryTest, TheCarriedTurretTakesTheTechnicianSkillsAndRefillsUpToItsRoom)
{
    // The skills go in before the build: the ammunition of 240 below is checked before a turret
    // has been deployed.
    SkillGroup& skills = PlayerDataManager::SavedData().GetActiveSkillGroup();
    skills.TargetingModule = 1;
    skills.MassProduction = 2;
    skills.SentryHollowPoint = 2;
    skills.ExtraAmmoSpace = 2;
    BuildSentries();
    EXPECT_EQ(MobileSentryGunWeaponManager::Ammo, 240);

    MobileSentryGun* sentry = Deploy();
    ASSERT_NE(sentry, nullptr);
    EXPECT_FLOAT_EQ(sentry->RotatingSpeed(), 1.9f); // 1.5 + 1 x 40 x 0.01
    EXPECT_FLOAT_EQ(sentry->ammoCost, 0.4f);        // 0.5 - 2 x 0.5 x 10 x 0.01
    EXPECT_FLOAT_EQ(sentry->Damage(), 4.2f);        // 3 + 2 x 3 x 20 x 0.01
    EXPECT_EQ(sentry->maxBullets, 240);             // 200 + 2 x 20
    EXPECT_EQ(sentry->BulletsLeft(), 240);
    EXPECT_TRUE(MobileSentryGunWeaponManager::Locked);
    // Still the full 10 s, because Deploy() stops at the frame in which the turret is set down.
    EXPECT_FLOAT_EQ(MobileSentryGunWeaponManager::Cooltime, 10);
    EXPECT_FALSE(m_Carried->Owner().ActiveSelf()) << "the carried model hides";
    EXPECT_TRUE(m_Manager->currentWeapon->ActiveSelf()) << "and the weapon in hand comes back";

    sentry->SetBulletsLeft(150);
    sentry->RefillAmmo(500);
    // From 150 there is room for 90, so only 90 of the 500 go in; the 20 further down fit whole.
    EXPECT_EQ(sentry->BulletsLeft(), 240);
    sentry->SetBulletsLeft(150);
    sentry->RefillAmmo(20);
    EXPECT_EQ(sentry->BulletsLeft(), 170);
}

TEST_F(SentryTest, APickedUpTurretKeepsItsBulletsAndComesBackAfterASecond)
{
    BuildSentries();
    MobileSentryGun* sentry = Deploy();
    ASSERT_NE(sentry, nullptr);
    engine::GameObject* object = &sentry->Owner();

    // Not looking at it: the utility input does nothing.
    m_Manager->shopTarget = [] { return nullptr; };
    m_Manager->HandleSentryGun();
    EXPECT_TRUE(MobileSentryGunWeaponManager::Deployed);

    // A count no fresh turret has, so finding it again later proves that it was carried over.
    sentry->SetBulletsLeft(37);
    m_Manager->shopTarget = [object] { return object; };
    // The lock from setting the turret down is still on at this point. It holds back a new
    // deployment but not a pickup, and the pickup replaces the 10 s with a cooldown of 1 s.
    m_Manager->HandleSentryGun();
    EXPECT_FALSE(MobileSentryGunWeaponManager::Deployed);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_EQ(MobileSentryGunWeaponManager::Ammo, 37);
    EXPECT_TRUE(MobileSentryGunWeaponManager::Locked);
    EXPECT_FLOAT_EQ(MobileSentryGunWeaponManager::Cooltime, 1);

    m_Manager->HandleSentryGun(); // still cooling down
    Run(2);
    EXPECT_FALSE(m_Carried->Owner().ActiveSelf());
    RunSeconds(1);
    EXPECT_FALSE(MobileSentryGunWeaponManager::Locked);
    sentry = Deploy();
    ASSERT_NE(sentry, nullptr);
    EXPECT_EQ(sentry->BulletsLeft(), 37);
}

TEST_F(SentryTest, ATurretPickedUpDuringItsFireLockFiresAgainWhenSetDown)
{
    BuildSentries();
    ZombieAt({-16 + 8, 0, -12}); // in front of the player, where the turret is set down
    MobileSentryGun* sentry = Deploy();
    ASSERT_NE(sentry, nullptr);
    sentry->m_Damage = 0;
    // Waits for the lock that follows a shot, so that the pickup happens in the middle of it.
    ASSERT_TRUE(RunUntil([&] { return sentry->FireLock(); }));
    engine::GameObject* object = &sentry->Owner();
    m_Manager->shopTarget = [object] { return object; };
    m_Manager->HandleSentryGun();
    ASSERT_FALSE(MobileSentryGunWeaponManager::Deployed);

    // Past the 1 s cooldown of the pickup; before that the next Deploy() would be refused.
    RunSeconds(1.1);
    sentry = Deploy();
    ASSERT_NE(sentry, nullptr);
    // A turret set down again starts afresh, with neither the old lock nor the old target.
    EXPECT_FALSE(sentry->FireLock());
    EXPECT_EQ(sentry->Target(), nullptr);
    sentry->m_Damage = 0;
    const int before = sentry->BulletsLeft();
    // The limit is 1 s here: a lock left over from before the pickup would let no shot through and
    // the wait would fail.
    ASSERT_TRUE(RunUntil([&] { return sentry->BulletsLeft() < before; }, 1));
}

TEST_F(SentryTest, ATurretFallsSilentWhenThePlayerDies)
{
    BuildSentries();
    ZombieAt(kAhead);
    auto& turret = Take<SentryGun>("SentryGun");
    turret.m_Damage = 0;
    turret.SetBulletsLeft(300);
    ASSERT_TRUE(RunUntil([&] { return turret.BulletsLeft() < 300; }));
    m_Player.health->Kill();
    Run(1);
    // Read one frame after the death, so that a shot in that frame does not count against the
    // turret.
    const int left = turret.BulletsLeft();
    RunSeconds(1);
    EXPECT_EQ(turret.BulletsLeft(), left);
}

// Here shopTarget is left unset, and the manager finds the turret along its own forward direction.
// The distances of 3 and 1.5 units lie on either side of its reach.
TEST_F(SentryTest, WithoutAShopDetectorTheTurretIsPickedUpWithinReachInFrontOfTheWeapons)
{
    BuildSentries();
    MobileSentryGun* sentry = Deploy();
    ASSERT_NE(sentry, nullptr);
    engine::GameObject* object = &sentry->Owner();
    const engine::Transform& origin = m_Manager->GetTransform();
    auto putAhead = [&](float distance)
    {
        // Its body's middle on the line of sight.
        object->GetTransform().SetPosition(origin.Position() + origin.Forward() * distance -
                                           glm::vec3(0, 0.5f, 0));
        Run(1);
    };

    putAhead(3.0f); // out of reach
    m_Manager->HandleSentryGun();
    EXPECT_TRUE(MobileSentryGunWeaponManager::Deployed);

    putAhead(1.5f);
    m_Manager->HandleSentryGun();
    EXPECT_FALSE(MobileSentryGunWeaponManager::Deployed);
    EXPECT_FALSE(object->ActiveSelf());
}
