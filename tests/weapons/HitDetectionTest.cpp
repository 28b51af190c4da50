/*
 * Fires shots at rows of zombies and at a wall and checks the damage, penetration, pellets,
 * boosts, crosshair marks and unlocks that follow. Gun, or BuildAndInit where no gunshot is
 * needed, has to run first, because the other helpers work on the arena it builds. A test then
 * places its targets, sets the muzzle in line with them and calls HitDetection directly, so a shot
 * does not depend on Fire or its timing. The knife test is the exception: its hit comes out of
 * Fire and the clip that it plays.
 */
#include "WeaponArena.h"

#include "match/CrosshairController.h"
#include "platform/ui/Image.h"

using namespace engine;

class HitDetectionTest : public WeaponArena
{
protected:
    // Muzzle heights over a zombie standing at y = 0: a level shot at 1.1 meets the torso, one at
    // 1.74 the head.
    static constexpr float kTorso = 1.1f;
    static constexpr float kHead = 1.74f;

    /// The primary gun ready to fire straight: no spread, past its draw.
    Colt9mmSMG& Gun(float damage, int penetration = 0)
    {
        BuildAndInit();
        RunSeconds(0.6);
        m_Colt->damage = damage;
        m_Colt->spread = 0;
        m_Colt->penetrationCount = penetration;
        return *m_Colt;
    }
    // Counts the pool's copies that are switched on, which are the effects currently out; empty
    // entries in the list are skipped.
    int ActiveCopies(const std::string& pool) const
    {
        int n = 0;
        for (const auto& copy : m_Pools->GetPoolGroup(pool)->objectList)
            n += copy && copy->ActiveSelf() ? 1 : 0;
        return n;
    }
    /// Zombies standing in a row along +x from x = -8, 1.5 apart.
    std::vector<Enemy*> Row(int count, float z)
    {
        std::vector<Enemy*> row;
        for (int i = 0; i < count; ++i)
        {
            Enemy& zombie = Spawn();
            // The index runs away from a muzzle at x = -14, so row[0] is hit first; with three
            // zombies they stand at -8, -6.5 and -5.
            AgentOf(zombie).Warp({-8 + 1.5f * static_cast<float>(i), 0, z});
            row.push_back(&zombie);
        }
        Steps(2);
        return row;
    }
};

TEST_F(HitDetectionTest, TheWorkedFiguresForTheTorsoAndTheHeadAndTheKillThatPays)
{
    // The 10% boost makes 25 into 27.5, floored to 27. The torso shot leaves 73, so the 81 of the
    // head shot is enough to kill.
    Colt9mmSMG& gun = Gun(25);
    m_Boosts->GiveDamageBoost(0.1f, 100);
    Enemy& zombie = ZombieAt({-8, 0, -12});
    Health& root = *zombie.MainHealth();
    // Both totals are read before the first shot, so the checks compare gains and do not depend on
    // what the profile already holds.
    const int pointsBefore = m_Points->Points();
    const int killsBefore = PlayerDataManager::SavedData().killsSMG;

    Muzzle(gun, {-14, kTorso, -12});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_FLOAT_EQ(root.Value(), 100 - 27) << "floor(25 + 2.5)";

    Muzzle(gun, {-14, kHead, -12});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_TRUE(root.isDead) << "27 x 3 = 81 through the head";
    EXPECT_EQ(m_Points->Points(), pointsBefore + zombie.Owner().GetComponent<KillReward>()->points);
    EXPECT_EQ(PlayerDataManager::SavedData().killsSMG, killsBefore + 1);
    EXPECT_EQ(ActiveCopies("Blood"), 2) << "one blood per hit object per shot";

    // A dead zombie is no second kill.
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_EQ(PlayerDataManager::SavedData().killsSMG, killsBefore + 1);
}

TEST_F(HitDetectionTest, PenetrationFallsByAFifthPerTargetAndStopsAtNothing)
{
    struct Case
    {
        // The number of targets passed through after the first: 0 hurts one zombie, 2 hurts three.
        int penetration;
        std::vector<float> taken; // by each zombie of the row, nearest first
    };
    // From the sixth target on the factor would be 0, then negative (a heal): it stays at 0.
    const std::vector<Case> cases = {{0, {20, 0, 0}}, {2, {20, 16, 12}}, {10, {20, 16, 12, 8, 4, 0, 0}}};
    // With 20 damage a fifth is 4 points, which gives the steps 20, 16, 12, 8, 4, 0.
    Colt9mmSMG& gun = Gun(20);
    float z = -12;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.penetration);
        gun.penetrationCount = c.penetration;
        std::vector<Enemy*> row = Row(static_cast<int>(c.taken.size()), z);
        // Starting from 50 lets a wrong negative damage show as a gain, which a cap at full health
        // could hide. It also leaves enough life for the largest hit of 20.
        for (Enemy* zombie : row)
            zombie->MainHealth()->TakeDamage(50, DamageType::Unknown);
        Muzzle(gun, {-14, kTorso, z});
        gun.HitDetection(gun.range, gun.GetDamage());
        for (std::size_t i = 0; i < row.size(); ++i)
            EXPECT_FLOAT_EQ(row[i]->MainHealth()->Value(), 50 - c.taken[i]) << "zombie " << i;
        // The zombies of earlier cases still stand, so each new row gets a line of its own.
        z -= 3;
    }
}

TEST_F(HitDetectionTest, AWallStopsTheRayBeforeTheZombieBehindIt)
{
    // Three penetrations are allowed on purpose: the wall has to end the ray even when the shot
    // could still pass through targets.
    Colt9mmSMG& gun = Gun(25, 3);
    Enemy& zombie = ZombieAt({3, 0, 0}); // behind the wall across x = 0
    Muzzle(gun, {-3, kTorso, 0});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), 100);
    EXPECT_EQ(ActiveCopies("Spark"), 1) << "the ricochet on the wall";
}

TEST_F(HitDetectionTest, DistanceBandsStartAtFifteenAndThirty)
{
    BuildAndInit();
    WeaponBase& gun = *m_Colt;
    gun.damageMultiplierClose = 1;
    gun.damageMultiplierMiddle = 0.5f;
    gun.damageMultiplierLong = 0.25f;
    // Pairs of distance and expected damage. The lower edge belongs to the farther band: 14.99
    // still gives 20 x 1, while 15 gives 20 x 0.5 = 10 and 30 gives 20 x 0.25 = 5.
    const std::vector<std::pair<float, float>> cases = {
        {0, 20}, {14.99f, 20}, {15, 10}, {29.99f, 10}, {30, 5}};
    for (auto [distance, expected] : cases)
        EXPECT_FLOAT_EQ(gun.GetDamageWithDistance(20, distance), expected) << distance;
}

TEST_F(HitDetectionTest, EveryPelletDamagesButTheBodyPartBleedsOncePerShot)
{
    Colt9mmSMG& gun = Gun(5);
    // Without spread all eight pellets follow one line into the same body part: 8 x 5 = 40 damage,
    // but a single blood effect.
    gun.pellets = 8;
    Enemy& zombie = ZombieAt({-8, 0, -12});
    Muzzle(gun, {-14, kTorso, -12});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), 100 - 8 * 5);
    EXPECT_EQ(ActiveCopies("Blood"), 1);
}

TEST_F(HitDetectionTest, AKillingShotGivesTheKillerInstinctBoostForFiveSeconds)
{
    // The skill level is set before Gun builds the arena, so it is in the profile when the weapons
    // initialise.
    PlayerDataManager::SavedData().skills[0].KillerInstinct = 2;
    // 200 exceeds a zombie's 100 health, so one torso shot kills. At level 2 the boost is then 2 x
    // 8% = 0.16.
    Colt9mmSMG& gun = Gun(200);
    ZombieAt({-8, 0, -12});
    Muzzle(gun, {-14, kTorso, -12});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 2 * 8 * 0.01f);
    RunSeconds(5.1);
    EXPECT_FLOAT_EQ(m_Boosts->DamageBoost(), 0);
}

TEST_F(HitDetectionTest, TheKnifeStrikesAtItsClipEventFasterWithDiesel)
{
    PlayerDataManager::SavedData().skills[0].Diesel = 2;
    BuildAndInit();
    DesktopInput();
    Tap(Key::Alpha3);
    ASSERT_EQ(m_Manager->CurrentWeaponBase(), m_Knife);
    EXPECT_FALSE(m_Knife->isFireLocked) << "no draw lock for a knife";
    EXPECT_FLOAT_EQ(m_Knife->GetAnimator()->GetFloat("AttackSpeed"), 1.15f);
    // Level 2 of the skill is worth 2 x 7.5% = 15%: the clip runs at 1.15 times its speed and the
    // 0.5 s between strikes shrinks to 0.425 s.
    EXPECT_FLOAT_EQ(m_Knife->GetFireRate(), 0.5f - 0.5f * 2 * 7.5f * 0.01f);

    // The zombie's centre is 1.1 in front of the muzzle, within the knife's short reach.
    Enemy& zombie = ZombieAt({-14.5f, 0, -12});
    Muzzle(*m_Knife, {-15.6f, kTorso, -12});
    m_Knife->spread = 0;
    m_Knife->Fire();
    const std::string state = m_Knife->GetAnimator()->GetCurrentStateName();
    EXPECT_TRUE(state == "Fire" || state == "Fire2") << state;
    EXPECT_EQ(m_Knife->bulletsInClip, 1) << "a knife spends nothing";
    // The strike comes 0.2 s into the clip at 1.15 times its speed: at about 0.174 s.
    Run(static_cast<int>(0.16f / kDt));
    // The strike is cast at the clip event and not in Fire, so the muzzle is put back in line just
    // before it.
    Muzzle(*m_Knife, {-15.6f, kTorso, -12});
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), 100);
    // Together with the 0.16 s already run this passes 0.174 s; the extra frame makes up for the
    // fractions that both casts cut off.
    Run(static_cast<int>(0.04f / kDt) + 1);
    EXPECT_FLOAT_EQ(zombie.MainHealth()->Value(), 50);
}

TEST_F(HitDetectionTest, EveryZombieHitMarksTheCrosshairAndTheScopeMarkWaitsForTheAim)
{
    Colt9mmSMG& gun = Gun(10);
    // Builds a marker controller that rests in Hidden; Show plays once for 0.2 s and its exit
    // transition leads back, so a later hit can be told from an earlier one.
    auto markers = [](const char* name)
    {
        auto controller = std::make_shared<AnimatorController>(name);
        auto& base = controller->AddLayer("Base");
        base.AddState("Hidden", std::make_shared<AnimationClip>("Hidden", 1, true));
        base.AddState("Show", std::make_shared<AnimationClip>("Show", 0.2f, false));
        base.AddTransition("Show", "Hidden").ExitTime(1);
        controller->Build();
        return controller;
    };
    // The crosshair's image and animators are assigned before EndBuild, so they are in place when
    // the first frame runs.
    Eng().BeginBuild();
    auto& o = Active().CreateObject("Crosshair");
    auto& crosshair = o.AddComponent<CrosshairController>();
    auto& hit = Active().CreateObject("HitMarker", &o.GetTransform()).AddComponent<Animator>();
    auto& scoped = Active().CreateObject("ScopedHitMarker", &o.GetTransform()).AddComponent<Animator>();
    hit.SetController(markers("HitMarker"));
    scoped.SetController(markers("ScopedHitMarker"));
    crosshair.crosshairImage = &Active().CreateObject("Image", &o.GetTransform()).AddComponent<ui::Image>();
    crosshair.crosshairAnimator = &hit;
    crosshair.scopedHitAnimator = &scoped;
    Eng().EndBuild();
    Run(1);

    Muzzle(gun, {-3, kTorso, 0});
    gun.HitDetection(gun.range, gun.GetDamage()); // the wall
    EXPECT_EQ(hit.GetCurrentStateName(), "Hidden");

    ZombieAt({-8, 0, -12});
    Muzzle(gun, {-14, kTorso, -12});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_EQ(hit.GetCurrentStateName(), "Show");
    EXPECT_EQ(scoped.GetCurrentStateName(), "Hidden") << "the aim timer is still 0";
    Run(20);
    // Set by hand in place of real aiming; the same shot with the timer at 0 left the scope mark
    // hidden.
    gun.m_AimedTime = 0.05f;
    Muzzle(gun, {-14, kTorso, -12});
    gun.HitDetection(gun.range, gun.GetDamage());
    EXPECT_EQ(scoped.GetCurrentStateName(), "Show");
}

// Kills are counted per shot, not per hit: a shot through two zombies that kills both unlocks the
// one-shot multi-kill, and with a sniper rifle the sniper's as well; a shot that passes through
// a second zombie without killing it unlocks nothing. Read back from the signed-in services.
TEST_F(HitDetectionTest, AShotThatKillsTwoUnlocksTheMultiKillAndWithASniperRifleTheSnipersToo)
{
    using TessarokGame::Weapon::WeaponType;
    struct Case
    {
        WeaponType type;
        float damage; // the second zombie takes 0.8 of it
        std::set<std::string> unlocked;
    };
    // The second zombie decides: 200 x 0.8 = 160 kills it, while 120 x 0.8 = 96 leaves it 4 health
    // and so unlocks nothing.
    const std::vector<Case> cases = {
        {WeaponType::SMG, 200, {"DoubleKill"}},
        {WeaponType::SniperRifle, 200, {"DoubleKill", "SniperDoubleKill"}},
        {WeaponType::SniperRifle, 120, {}},
    };
    // The damage of 0 is replaced in each case; the one penetration is what lets the shot reach
    // the second zombie.
    Colt9mmSMG& gun = Gun(0, 1);
    SignIn();
    float z = -12;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << ", damage " << c.damage);
        gun.weaponType = c.type;
        gun.damage = c.damage;
        std::vector<Enemy*> row = Row(2, z);
        Muzzle(gun, {-14, kTorso, z});
        gun.HitDetection(gun.range, gun.GetDamage());
        ASSERT_TRUE(row[0]->MainHealth()->isDead);
        EXPECT_EQ(row[1]->MainHealth()->isDead, c.damage * 0.8f >= 100);
        // The whole set is compared, so an unlock too many fails as well as a missing one.
        EXPECT_EQ(TakeUnlocked(), c.unlocked);
        z -= 3;
    }
}
