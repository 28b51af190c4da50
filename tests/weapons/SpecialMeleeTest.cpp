#include "WeaponArena.h"

#include "combatants/FP_Button.h"
#include "match/KillReward.h"
#include "weapons/BallisticKnife.h"
#include "weapons/Warhammer.h"

using namespace engine;

/// The ballistic knife and the warhammer in hand with their content numbers and stand-in clips:
/// the plain swing strikes at 0.2 s, the knife's blade leaves 0.15 s into its alternate attack,
/// the hammer's alternate swing strikes at 0.3 s. Desktop input: the middle button is the
/// alternate fire.
class SpecialMeleeTest : public WeaponArena
{
protected:
    static std::shared_ptr<AnimatorController> Controller(const std::string& name)
    {
        auto controller = std::make_shared<AnimatorController>(name);
        controller->AddFloat("ReloadSpeed", 1);
        controller->AddFloat("AttackSpeed", 1);
        auto& base = controller->AddLayer("Base");
        base.AddState("Idle", Clip("Idle", 1, true));
        OneShot(base, "Draw", 0.3f, {{0.05f, "OnDraw"}});
        OneShot(base, "Fire", 0.5f, {{0.2f, "OnMeleeAttack"}}, "AttackSpeed");
        if (name == "Warhammer")
            OneShot(base, "AltFire", 0.8f, {{0.3f, "OnAltAttack"}});
        else
            OneShot(base, "AltFire", 0.4f, {{0.15f, "OnShootBlade"}});
        OneShot(base, "AltFireHit", 0.5f, {});
        OneShot(base, "Reload", 1.0f, {{0.6f, "OnMagIn"}, {0.9f, "OnReloadFinish"}}, "ReloadSpeed");
        base.AddState("RunIdle", Clip("RunIdle", 0.6f, true)).ReleaseTo("Idle", 0.1f);
        controller->Build();
        return controller;
    }

    void SetUp() override
    {
        WeaponArena::SetUp();
        Build();
        m_Blade = &MakeWeapon<BallisticKnife>("BallisticKnife", Controller("BallisticKnife"), {});
        m_Hammer = &MakeWeapon<Warhammer>("Warhammer", Controller("Warhammer"), {});
        m_Blade->hitSounds = {Silence("Hit")};
        m_Hammer->hitSounds = {Silence("Hit")};
        Eng().BeginBuild();
        Inputs& controls = m_Player.object->GetComponent<FP_Input>()->mobileInputs;
        controls.aimButton = &Active().CreateObject("AimButton").AddComponent<FP_Button>();
        controls.altFireButton = &Active().CreateObject("AltFireButton").AddComponent<FP_Button>();
        controls.altFireButton->Owner().SetActive(false);
        m_Controls = &controls;
        Eng().EndBuild();
        m_Manager->Init();
        Run(1);
        DesktopInput();
    }

    /// That weapon in hand, past its draw.
    template <typename T>
    T& Hand(T& weapon)
    {
        m_Manager->CurrentWeaponBase()->Owner().SetActive(false);
        m_Manager->currentWeapon = &weapon.Owner();
        m_Manager->ReselectWeapon();
        RunSeconds(0.4);
        return weapon;
    }

    void AltFire()
    {
        Push(InputEvent::MouseDown({640, 360}, MouseButton::Middle));
        Run(1);
        Push(InputEvent::MouseUp({640, 360}, MouseButton::Middle));
    }

    /// A standing zombie `metres` ahead of the player, with `life` hit points.
    Enemy& Ahead(float metres, float life)
    {
        Enemy& zombie = ZombieAt(kPlayerAt + glm::vec3(metres, -1.1f, 0));
        zombie.MainHealth()->SetMaxValue(life);
        zombie.MainHealth()->SetValue(life);
        return zombie;
    }
    static float Life(Enemy& zombie) { return zombie.MainHealth()->Value(); }
    static int RewardOf(Enemy& zombie) { return zombie.Owner().GetComponentInParent<KillReward>()->points; }

    bool AltShown() const { return m_Controls->altFireButton->Owner().ActiveSelf(); }
    bool AimShown() const { return m_Controls->aimButton->Owner().ActiveSelf(); }

    BallisticKnife* m_Blade = nullptr;
    Warhammer* m_Hammer = nullptr;
    Inputs* m_Controls = nullptr;
};

// Each of the two brings the alternate-fire button up in place of the aim button while it is in
// hand, and puts the aim button back when it goes, to the other or to a plain gun.
TEST_F(SpecialMeleeTest, TheAlternateFireButtonShowsOnlyWhileOneIsInHand)
{
    WeaponBase& gun = *m_Manager->CurrentWeaponBase();
    EXPECT_FALSE(AltShown());
    EXPECT_TRUE(AimShown());
    Hand(*m_Blade);
    EXPECT_TRUE(AltShown());
    EXPECT_FALSE(AimShown());
    Hand(*m_Hammer);
    EXPECT_TRUE(AltShown()) << "the knife's going does not hide the hammer's button";
    EXPECT_FALSE(AimShown());
    Hand(gun);
    EXPECT_FALSE(AltShown());
    EXPECT_TRUE(AimShown());
}

// Unlike the plain melee weapons, the two collect an ammunition pickup for themselves: blades for
// the knife, charges for the hammer; the primary gets nothing. The plain knife's goes to the
// primary.
TEST_F(SpecialMeleeTest, APickupGoesToTheBallisticKnifeOrTheWarhammerInHand)
{
    for (WeaponBase* melee : std::initializer_list<WeaponBase*>{m_Blade, m_Hammer, m_Knife})
    {
        SCOPED_TRACE(melee->WeaponName());
        Hand(*melee);
        const int gun = m_Colt->bulletsLeft;
        const int own = melee->bulletsLeft;
        EXPECT_TRUE(m_Manager->PickupAmmo());
        const bool collects = melee != m_Knife;
        EXPECT_EQ(melee->bulletsLeft, own + (collects ? melee->pickupAmmo : 0));
        EXPECT_EQ(m_Colt->bulletsLeft, gun + (collects ? 0 : m_Colt->pickupAmmo));
    }
}

// Knife with one blade and an empty reserve: the alternate fire does nothing (the last blade
// stays on the handle). With 3 in reserve the blade flies 20 m for its 200 and the knife starts
// reloading half a second later.
TEST_F(SpecialMeleeTest, TheKnifeShootsItsBladeOnlyWithAReserveAndReloadsAfterIt)
{
    BallisticKnife& knife = Hand(*m_Blade);
    Enemy& zombie = Ahead(20, 1000);
    knife.bulletsInClip = 1;
    knife.bulletsLeft = 0;
    AltFire();
    RunSeconds(0.5);
    EXPECT_EQ(knife.bulletsInClip, 1);
    EXPECT_FLOAT_EQ(Life(zombie), 1000);
    EXPECT_NE(knife.GetAnimator()->GetCurrentStateName(), "AltFire");

    knife.bulletsLeft = 3;
    AltFire();
    EXPECT_EQ(knife.GetAnimator()->GetCurrentStateName(), "AltFire");
    RunSeconds(0.2);
    EXPECT_EQ(knife.bulletsInClip, 0);
    EXPECT_LT(Life(zombie), 1000) << "the blade reaches 20 m";
    EXPECT_FALSE(knife.isReloading);
    RunSeconds(0.35); // 0.5 s after the blade's attack began
    EXPECT_TRUE(knife.isReloading);
    RunSeconds(1);
    EXPECT_EQ(knife.bulletsInClip, 1);
    EXPECT_EQ(knife.bulletsLeft, 2);
}

// The charged blow: the hammer's blast around its head kills the zombie it struck and one 4 m
// further on, pays both rewards, spends the one charge and, with no reserve, schedules no
// reload; the wielder standing at the blast takes nothing. Without a charge the same swing is a
// plain blow: the far zombie is untouched.
TEST_F(SpecialMeleeTest, TheChargedBlowExplodesAroundTheStruckZombieButNeverHurtsItsWielder)
{
    for (int charges : {1, 0})
    {
        SCOPED_TRACE(testing::Message() << charges << " charges");
        Warhammer& hammer = Hand(*m_Hammer);
        Enemy& struck = Ahead(1.6f, 50);
        Enemy& beyond = Ahead(5.5f, 50);
        hammer.bulletsInClip = charges;
        hammer.bulletsLeft = 0;
        m_Points->SetPoints(0);
        const float playerLife = m_Player.health->Value();
        AltFire();
        EXPECT_EQ(hammer.Armed(), charges == 1);
        RunSeconds(0.35);
        EXPECT_FALSE(hammer.Armed()) << "disarmed once the swing has struck";
        EXPECT_LE(Life(struck), 0);
        EXPECT_EQ(Life(beyond) <= 0, charges == 1);
        EXPECT_EQ(hammer.bulletsInClip, 0);
        EXPECT_FLOAT_EQ(m_Player.health->Value(), playerLife) << "the wielder is spared";
        const int paid = RewardOf(struck) + (charges == 1 ? RewardOf(beyond) : 0);
        EXPECT_EQ(m_Points->Points(), paid);
        RunSeconds(1.5);
        EXPECT_FALSE(hammer.isReloading) << "nothing in reserve";
        for (Enemy* zombie : {&struck, &beyond})
            if (zombie->Owner().ActiveSelf())
                m_Pools->Return(zombie->Owner());
        Run(1);
    }
}

// An armed swing cut short by a switch never strikes: back in hand, the hammer is unarmed and
// its next plain blow spends no charge and sets nothing off.
TEST_F(SpecialMeleeTest, ASwingCutShortByASwitchLeavesTheHammerUnarmed)
{
    Warhammer& hammer = Hand(*m_Hammer);
    hammer.bulletsInClip = 1;
    AltFire();
    ASSERT_TRUE(hammer.Armed());
    Hand(*m_Blade);
    Enemy& struck = Ahead(1.6f, 1000);
    Enemy& beyond = Ahead(5.5f, 1000);
    Hand(hammer);
    EXPECT_FALSE(hammer.Armed());
    RunSeconds(1.6); // the fire lock of the swing that was cut short
    HoldFire(true);
    Run(1);
    HoldFire(false);
    RunSeconds(0.3);
    EXPECT_LT(Life(struck), 1000) << "the plain blow lands";
    EXPECT_FLOAT_EQ(Life(beyond), 1000) << "no blast";
    EXPECT_EQ(hammer.bulletsInClip, 1);
}
