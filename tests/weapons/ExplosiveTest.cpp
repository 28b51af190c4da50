#include "WeaponArena.h"

#include "combatants/IStunnable.h"
#include "foundation/LanguageManager.h"
#include "foundation/MultiChannelAudioSource.h"
#include "platform/physics/SphereCollider.h"
#include "platform/ui/Text.h"
#include "scenes/art/PickupArt.h"
#include "scenes/art/ThrowableArt.h"
#include "weapons/Explosive.h"
#include "weapons/M67.h"
#include "weapons/M67GrenadeManager.h"
#include "weapons/StunProjectile.h"

#include <fmt/format.h>

#include <cmath>
#include <set>

using namespace engine;

namespace
{
/// A body that records the stuns it is given.
class StunProbe : public Component, public IStunnable
{
public:
    bool Stunned() const override { return !stuns.empty(); }
    void Stun(float seconds) override { stuns.push_back(seconds); }
    std::vector<float> stuns;
};
} // namespace

/// The weapon arena with pools of bare explosives ("TestExplosive", "M67Grenade") and of bare
/// flashbangs ("TestFlashbang", "Flashbang"): a small ball with a rigid body that floats where it is put (no
/// gravity), the class defaults otherwise. Its burst sound lasts 0.02 s.
class ExplosiveTest : public WeaponArena
{
protected:
    void SetUp() override
    {
        WeaponArena::SetUp();
        BuildLevel();
        m_Pools = &Pools();
        AddItemPools(*m_Pools);
        auto add = [this](const std::string& name, Prefab prefab)
        {
            auto g = std::make_shared<PoolGroup>();
            g->name = name;
            g->targetTemplate = std::move(prefab);
            g->defaultSize = 2;
            g->extendSize = 1;
            m_Pools->m_SceneOnlyPoolGroups.push_back(g);
        };
        add("TestExplosive", Projectile<Explosive>("TestExplosive"));
        add("TestFlashbang", Projectile<StunProjectile>("TestFlashbang"));
        // What the hand items throw.
        add("M67Grenade", Projectile<Explosive>("M67Grenade"));
        add("Flashbang", Projectile<StunProjectile>("Flashbang"));
        Point({0, 0, -12}, SpawnType::Normal, 90);
        m_Spawner = &Spawner(nullptr);
        Managers();
        Eng().BeginBuild();
        m_Ui->pointInfoText = &Active().CreateObject("PointInfo").AddComponent<ui::Text>();
        Eng().EndBuild();
        MakePlayer();
        Run(2);
    }

    template <typename T>
    static Prefab Projectile(const std::string& name)
    {
        return {name,
                [name](Scene& scene) -> GameObject&
                {
                    GameObject& root = scene.CreateObject(name);
                    root.AddComponent<SphereCollider>().radius = 0.05f;
                    root.AddComponent<Rigidbody>().mass = 0.4f;
                    root.AddComponent<AudioSource>();
                    auto& projectile = root.AddComponent<T>();
                    projectile.m_UseGravity = false;
                    projectile.m_ExplosionSoundClip = Silence("Blast");
                    return root;
                }};
    }

    Explosive& TakeExplosive(const glm::vec3& at)
    {
        return *m_Pools->Get("TestExplosive", at, glm::quat(1, 0, 0, 0)).GetComponent<Explosive>();
    }
    StunProjectile& TakeFlashbang(const glm::vec3& at)
    {
        return *m_Pools->Get("TestFlashbang", at, glm::quat(1, 0, 0, 0)).GetComponent<StunProjectile>();
    }
    static void Launch(ThrownProjectile& projectile, const glm::vec3& velocity)
    {
        projectile.Owner().GetComponent<Rigidbody>()->SetVelocity(velocity);
    }

    /// A stand-in body with a root `Health` (100) on a box of `size`, that records stuns.
    StunProbe& Probe(const glm::vec3& at, const glm::vec3& size = glm::vec3(0.6f, 1.2f, 0.6f))
    {
        Eng().BeginBuild();
        auto& object = Active().CreateObject("Probe");
        object.GetTransform().SetPosition(at);
        object.AddComponent<BoxCollider>().size = size;
        auto& health = object.AddComponent<Health>();
        health.SetMaxValue(100);
        health.SetValue(100);
        auto& probe = object.AddComponent<StunProbe>();
        Eng().EndBuild();
        Steps(1);
        return probe;
    }

    static glm::vec3 HeadOf(Enemy& zombie) { return zombie.GetTransform().FindDeep("Head")->Position(); }
    static float Life(Enemy& zombie) { return zombie.MainHealth()->Value(); }
    static std::string Reward(int points)
    {
        return fmt::format(fmt::runtime(LanguageManager::Data().InGame.EnemyKilledReward), points);
    }
    SkillGroup& Skills() { return PlayerDataManager::SavedData().GetActiveSkillGroup(); }
};

// Untouched, it arms after 0.15 s and bursts in the air when its 2 s fuse ends: a zombie 5 units
// away in a blast of 10 takes (1 - 5/10 + 0.2) = 0.7 of the 100, leaving 30. The fuse pays nothing on the
// display. A second burst (a detonation after the fuse) does nothing.
TEST_F(ExplosiveTest, TheFuseBurstsOnceInTheAirWithFalloffDamageAndNoPopUp)
{
    const glm::vec3 at{-10, 1, -12};
    // 5 units from the blast: 1 up and sqrt(24) across.
    Enemy& zombie = ZombieAt({-10 + std::sqrt(24.0f), 0, -12});
    Explosive& grenade = TakeExplosive(at);
    grenade.SetExplosionDamage(100);
    grenade.SetExplosiveRadius(10);
    RunSeconds(0.1);
    EXPECT_FALSE(grenade.Armed());
    RunSeconds(0.1);
    EXPECT_TRUE(grenade.Armed());
    RunSeconds(1.7);
    EXPECT_FALSE(grenade.Detonated());
    EXPECT_FLOAT_EQ(Life(zombie), 100);
    RunSeconds(0.2);
    ASSERT_TRUE(grenade.Detonated());
    // The agent settles the feet a little off the spot asked for: the share is taken from
    // where they stand.
    const float d = glm::distance(at, zombie.GetTransform().Position());
    ASSERT_NEAR(d, 5, 0.05f);
    const float left = 100 - 100 * (1 - d / 10 + 0.2f);
    EXPECT_NEAR(Life(zombie), left, 0.01f);
    EXPECT_EQ(m_Ui->pointInfoText->text, "") << "only an impact shows the points";

    grenade.Detonate();
    EXPECT_NEAR(Life(zombie), left, 0.01f) << "a spent explosive does not burst again";
    RunSeconds(0.1);
    EXPECT_FALSE(grenade.Owner().ActiveSelf()) << "back in its pool once the 0.02 s blast sound is out";
}

// A direct hit on a zombie's head, through the swept ray: 30 with the DirectHit skill's 15 per
// level, then the head's factor 3. Unarmed (0 s after launch) it is a dud: the direct hit only,
// no blast. Level 0 leaves 100 - 90 = 10; level 2 makes it 39 x 3 = 117 and kills. Armed, the
// blast that follows finds the zombie dead and pays nothing more than the direct hit's 10.
TEST_F(ExplosiveTest, ADirectHitAppliesTheSkillAndTheZoneAndPaysAKillOnce)
{
    struct Case
    {
        int directHit;
        bool armed;
        float life;
        int points;
    };
    for (const Case c : {Case{0, false, 10, 0}, Case{2, false, 0, 10}, Case{2, true, 0, 10}})
    {
        SCOPED_TRACE(testing::Message()
                     << "DirectHit " << c.directHit << (c.armed ? ", armed" : ", unarmed"));
        Skills().DirectHit = c.directHit;
        m_Points->SetPoints(0);
        Enemy& zombie = ZombieAt({-8, 0, -6});
        const glm::vec3 head = HeadOf(zombie);
        Explosive& grenade = TakeExplosive(head - glm::vec3(0.6f, 0, 0));
        grenade.SetExplosionDamage(100);
        grenade.SetExplosiveRadius(5);
        if (c.armed)
            grenade.SetArm();
        grenade.m_UseHighSpeedCollisionDetection = true;
        Launch(grenade, {40, 0, 0});
        Steps(2);
        EXPECT_NEAR(Life(zombie), c.life, 0.01f);
        EXPECT_EQ(m_Points->Points(), c.points);
        EXPECT_EQ(grenade.Kills(), c.points / 10);
        EXPECT_EQ(grenade.Detonated(), c.armed);
        EXPECT_EQ(grenade.Dead(), !c.armed);
        EXPECT_EQ(m_Ui->pointInfoText->text, c.points > 0 ? Reward(c.points) : "");
        m_Ui->pointInfoText->text.clear();
        RunSeconds(3.2);
        EXPECT_FALSE(grenade.Owner().ActiveSelf()) << "a dud goes back after 3 s";
        if (zombie.Owner().ActiveSelf())
            m_Pools->Return(zombie.Owner());
        Run(1);
    }
}

// A grenade that strikes a wall 0.1 s after its launch, unarmed, drops as a dud: no blast for
// the zombie beside it.
TEST_F(ExplosiveTest, AnUnarmedImpactOnAWallIsADud)
{
    Enemy& zombie = ZombieAt({-2, 0, 2});
    // 2 units short of the wall's face at 20 units a second.
    Explosive& grenade = TakeExplosive({-2.55f, 1.5f, 0});
    grenade.m_ExplodeOnHit = true;
    Launch(grenade, {20, 0, 0});
    RunSeconds(0.125); // still short of the 0.15 s arming
    EXPECT_TRUE(grenade.Dead());
    EXPECT_FALSE(grenade.Detonated());
    EXPECT_FLOAT_EQ(Life(zombie), 100);
    RunSeconds(2.5);
    EXPECT_FALSE(grenade.Detonated()) << "a dud's fuse does not go off";
    EXPECT_FLOAT_EQ(Life(zombie), 100);
}

// An impact that kills four zombies worth 10 each shows one pop-up of 40.
TEST_F(ExplosiveTest, AnImpactBlastPaysEveryKillAndShowsTheTotal)
{
    std::vector<Enemy*> zombies;
    for (float x : {-9.0f, -7.0f})
        for (float z : {-7.0f, -5.0f})
            zombies.push_back(&ZombieAt({x, 0, z}));
    Explosive& grenade = TakeExplosive({-8, 1.5f, -6});
    grenade.SetExplosionDamage(500);
    grenade.SetExplosiveRadius(5);
    grenade.m_UseHighSpeedCollisionDetection = true;
    RunSeconds(0.2);
    ASSERT_TRUE(grenade.Armed());
    Launch(grenade, {0, -40, 0});
    Steps(3);
    ASSERT_TRUE(grenade.Detonated());
    for (Enemy* zombie : zombies)
        EXPECT_LE(Life(*zombie), 0);
    EXPECT_EQ(grenade.Kills(), 4);
    EXPECT_EQ(grenade.TotalReward(), 40);
    EXPECT_EQ(m_Points->Points(), 40);
    EXPECT_EQ(m_Ui->pointInfoText->text, Reward(40));
}

// The more-than-three achievement belongs to the end of an impact: four kills by a blast that
// struck the ground unlock it, three do not, and four by a fuse running out or by a detonation
// on command (as the C4's) unlock nothing. Every one of those kills is a blast kill, and each
// blast kill gives the Killer Instinct boost, whatever set the blast off: 3 x 8 % for 5 s.
TEST_F(ExplosiveTest, FourKillsOfAnImpactUnlockTheMultiKillAndNoOtherBlastDoes)
{
    enum class How
    {
        Impact,
        Fuse,
        Detonation
    };
    struct Case
    {
        const char* name;
        How how;
        int zombies;
        std::set<std::string> unlocked;
    };
    const std::vector<Case> cases = {
        {"impact, four", How::Impact, 4, {"ExplosiveMultiKill"}},
        {"impact, three", How::Impact, 3, {}},
        {"fuse, four", How::Fuse, 4, {}},
        {"detonation, four", How::Detonation, 4, {}},
    };
    Skills().KillerInstinct = 3;
    SignIn();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::vector<Enemy*> zombies;
        for (int i = 0; i < c.zombies; ++i)
            zombies.push_back(
                &ZombieAt({-9.0f + 2.0f * static_cast<float>(i % 2), 0, -7.0f + 2.0f * (i / 2)}));
        Explosive& grenade = TakeExplosive({-8, 1.5f, -6});
        grenade.SetExplosionDamage(500);
        grenade.SetExplosiveRadius(5);
        grenade.m_UseHighSpeedCollisionDetection = true;
        RunSeconds(0.2);
        ASSERT_TRUE(grenade.Armed());
        EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 0);
        if (c.how == How::Impact)
        {
            Launch(grenade, {0, -40, 0});
            Steps(3);
        }
        else if (c.how == How::Fuse)
            RunSeconds(1.9);
        else
            grenade.Detonate();
        ASSERT_TRUE(grenade.Detonated());
        EXPECT_EQ(grenade.Kills(), c.zombies);
        EXPECT_EQ(TakeUnlocked(), c.unlocked);
        EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 3 * 8 * 0.01f);
        RunSeconds(5.2); // the boost runs out and the fallen go back to their pool
    }
}

// A kill by the direct hit of a dud is no blast kill, so the boost at the end of the impact is
// the only one it gets: a zombie on its last 20 hit points struck by an unarmed round (30).
TEST_F(ExplosiveTest, AnImpactThatKillsWithoutABlastStillGivesTheKillerInstinctBoost)
{
    for (int level : {0, 2})
    {
        SCOPED_TRACE(level);
        Skills().KillerInstinct = level;
        Enemy& zombie = ZombieAt({-8, 0, -6});
        zombie.MainHealth()->SetValue(20);
        Explosive& grenade = TakeExplosive(zombie.GetTransform().Position() + glm::vec3(-0.6f, 1.1f, 0));
        grenade.m_UseHighSpeedCollisionDetection = true;
        Launch(grenade, {40, 0, 0});
        Steps(2);
        ASSERT_TRUE(grenade.Dead()) << "a dud: no blast";
        EXPECT_TRUE(zombie.MainHealth()->isDead);
        EXPECT_EQ(grenade.Kills(), 1);
        EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), level * 8 * 0.01f);
        RunSeconds(5.2);
    }
}

// The swept ray passes over the player's own body: a projectile fired through the player does
// not burst on the player.
TEST_F(ExplosiveTest, TheSweptRayIgnoresThePlayer)
{
    Explosive& grenade = TakeExplosive(kPlayerAt - glm::vec3(2, 0, 0));
    grenade.SetArm();
    grenade.m_UseHighSpeedCollisionDetection = true;
    Launch(grenade, {100, 0, 0});
    Steps(2);
    EXPECT_FALSE(grenade.Detonated());
    EXPECT_FLOAT_EQ(m_Player.health->Value(), m_Player.health->MaxValue());
}

// The roll grows by speed x frame time x 500 and wraps at 350: at speed 8 and 64 frames a
// second, 62.5 a frame; five frames make 312.5 and the sixth 375 - 350 = 25.
TEST_F(ExplosiveTest, TheRollWrapsAt350)
{
    Explosive& grenade = TakeExplosive({-10, 1, -12});
    grenade.m_Rotate = true;
    grenade.m_RotateSpeed = 8;
    Run(1);
    const float first = grenade.RollAngle();
    ASSERT_NEAR(std::fmod(first, 62.5f), 0, 1e-3f);
    const int frames = static_cast<int>(std::lround(first / 62.5f));
    Run(5 - frames);
    EXPECT_NEAR(grenade.RollAngle(), 312.5f, 1e-3f);
    Run(1);
    EXPECT_NEAR(grenade.RollAngle(), 25, 1e-3f);
}

// A burst of radius 10 stuns for 6 s out to 5 units, falling to 3 s at 10: at 3 units 6 s, at 8
// units 6 x 0.7 = 4.2 s, at 10 units 3 s.
TEST_F(ExplosiveTest, AFlashbangStunsForATimeThatFallsOffWithDistance)
{
    const glm::vec3 at{-10, 1, -12};
    StunProbe& near = Probe(at + glm::vec3(0, 0, 3));
    StunProbe& mid = Probe(at + glm::vec3(0, 0, -8));
    StunProbe& edge = Probe(at + glm::vec3(-10, 0, 0));
    StunProjectile& flashbang = TakeFlashbang(at);
    RunSeconds(1.9);
    EXPECT_TRUE(near.stuns.empty()) << "nothing before the 2 s fuse";
    RunSeconds(0.2);
    ASSERT_TRUE(flashbang.Detonated());
    ASSERT_EQ(near.stuns.size(), 1u);
    EXPECT_NEAR(near.stuns[0], 6, 1e-4f);
    ASSERT_EQ(mid.stuns.size(), 1u);
    EXPECT_NEAR(mid.stuns[0], 4.2f, 1e-4f);
    ASSERT_EQ(edge.stuns.size(), 1u);
    EXPECT_NEAR(edge.stuns[0], 3, 1e-4f);
}

// The burst needs a clear line: a wall hides a body, another body does not; a body with two
// colliders on its root is stunned once; the player in sight is stunned too and sees the flash.
TEST_F(ExplosiveTest, AFlashbangStunsWhatItSeesOncePerBurst)
{
    float flash = 0;
    PlayerHooks::showFlashbangHit = [&flash](float time) { flash = time; };
    const glm::vec3 at{-2, 1.5f, 0};
    StunProbe& behindWall = Probe({2, 1, 0});
    StunProbe& front = Probe({-2, 1, 3});
    StunProbe& behindFront = Probe({-2, 1, 4.5f});
    Eng().BeginBuild();
    auto& second = front.Owner().AddComponent<BoxCollider>();
    second.center = {0, 0.6f, 0};
    second.size = glm::vec3(0.3f);
    Eng().EndBuild();
    Steps(1);
    StunProjectile& flashbang = TakeFlashbang(at);
    flashbang.Detonate();
    EXPECT_TRUE(behindWall.stuns.empty());
    EXPECT_EQ(front.stuns.size(), 1u);
    EXPECT_EQ(behindFront.stuns.size(), 1u);

    StunProjectile& nearPlayer = TakeFlashbang(kPlayerAt + glm::vec3(4, 0, 0));
    nearPlayer.Detonate();
    EXPECT_NEAR(flash, 6.0f / 3, 1e-4f) << "the player's flash lasts a third of the stun";

    // A body standing exactly where the flash goes off is stunned in full.
    StunProjectile& onTheBody = TakeFlashbang(behindWall.GetTransform().Position());
    onTheBody.Detonate();
    EXPECT_EQ(behindWall.stuns.size(), 1u);
}

// A flashbang that strikes the ground before it is armed is a dud: no burst, no stun.
TEST_F(ExplosiveTest, AnUnarmedFlashbangImpactIsADud)
{
    StunProbe& probe = Probe({-10, 1, -9});
    StunProjectile& flashbang = TakeFlashbang({-10, 0.3f, -12});
    flashbang.m_ExplodeOnHit = true;
    Launch(flashbang, {0, -20, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(flashbang.Dead());
    RunSeconds(2.5);
    EXPECT_FALSE(flashbang.Detonated());
    EXPECT_TRUE(probe.stuns.empty());
}

/// The explosive arena with the loadout's weapons, the shipped hand-grenade view and its clip
/// under the weapon manager, and the grenade count keeper; the pool "M67Grenade" holds bare
/// explosives.
class ThrowTest : public ExplosiveTest
{
protected:
    void SetUp() override
    {
        ExplosiveTest::SetUp();
        MakeWeapons();
        Eng().BeginBuild();
        m_Count = &Active().CreateObject("M67GrenadeManager").AddComponent<M67GrenadeManager>();
        GameObject& view =
            BuildThrowableView(Active(), &m_Manager->GetTransform(), "M67", MakeHandGrenadeModel());
        m_Grenade = &view.AddComponent<M67>();
        view.AddComponent<MultiChannelAudioSource>();
        m_Grenade->shootPoint = &Active().CreateObject("ThrowPoint", &view.GetTransform()).GetTransform();
        m_Grenade->shootPoint->SetLocalPosition({0, 0, 0.3f});
        m_Manager->weapons["M67"] = &view;
        view.SetActive(false);
        Eng().EndBuild();
        Run(2);
        m_Manager->Init();
        Run(1);
    }

    M67GrenadeManager* m_Count = nullptr;
    M67* m_Grenade = nullptr;
};

// With Grenadier level 2 the throw plays at 1 + 2 x 15 x 0.01 = 1.3. The held gun goes away while
// the grenade is up; the count drops at the throw event, not at the press; the grenade leaves
// along the view at 20 units a second and never touches the thrower; then the gun comes back.
// With the last one gone the grenade key does nothing.
TEST_F(ThrowTest, AThrowCountsDownAtTheThrowEventAndTheLastOneEndsIt)
{
    Skills().Grenadier = 2;
    m_Count->SetHave(1);
    DesktopInput();
    Tap(Key::G);
    GameObject& view = m_Grenade->Owner();
    ASSERT_TRUE(view.ActiveSelf());
    EXPECT_FALSE(m_Colt->Owner().ActiveSelf());
    EXPECT_FLOAT_EQ(view.GetComponent<Animator>()->GetFloat("UsingSpeed"), 1.3f);
    EXPECT_EQ(m_Count->Have(), 1) << "not yet thrown";

    // The clip throws at 0.66 s of its 1.1, here 1.3 times as fast.
    RunSeconds(0.66 / 1.3 + 0.05);
    EXPECT_EQ(m_Count->Have(), 0);
    Explosive* thrown = nullptr;
    for (const auto& copy : m_Pools->GetPoolGroup("M67Grenade")->objectList)
        if (copy->ActiveSelf())
            thrown = copy->GetComponent<Explosive>();
    ASSERT_NE(thrown, nullptr);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*thrown->Owner().GetComponent<Collider>(),
                                            *m_Player.object->GetComponent<CharacterController>()));
    const glm::vec3 velocity = thrown->Owner().GetComponent<Rigidbody>()->Velocity();
    EXPECT_NEAR(glm::length(velocity), 20, 0.5f);
    EXPECT_GT(velocity.x, 19) << "along the view, which looks along +x";

    RunSeconds(0.5);
    EXPECT_FALSE(view.ActiveSelf());
    EXPECT_TRUE(m_Colt->Owner().ActiveSelf());

    Tap(Key::G);
    EXPECT_FALSE(view.ActiveSelf()) << "none left";
    EXPECT_TRUE(m_Colt->Owner().ActiveSelf());
}
