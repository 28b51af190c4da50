#include "WeaponArena.h"

#include "combatants/FP_Button.h"
#include "scenes/art/WeaponView.h"
#include "weapons/C4.h"
#include "weapons/Claymore.h"

#include <cmath>

using namespace engine;

/// The C4 and the claymore as the match holds them (their views, clips and content numbers), the arena's
/// stand-in charges and mines (they float where they are sent), and touch buttons for aiming
/// and the alternate fire.
/// Desktop input: the middle button is the alternate fire.
class PlacedChargeTest : public WeaponArena
{
protected:
    void SetUp() override
    {
        WeaponArena::SetUp();
        Build();
        Eng().BeginBuild();
        GameObject& view = BuildWeaponView(Active(), "C4", &m_Manager->GetTransform());
        m_C4 = &dynamic_cast<C4&>(
            WeaponAssembly::Assemble(view, "C4", std::string(TESSAROK_CONTENT_DIR) + "/weapons"));
        m_Manager->weapons["C4"] = &view;
        GameObject& mine = BuildWeaponView(Active(), "Claymore", &m_Manager->GetTransform());
        m_Claymore = &dynamic_cast<Claymore&>(
            WeaponAssembly::Assemble(mine, "Claymore", std::string(TESSAROK_CONTENT_DIR) + "/weapons"));
        m_Manager->weapons["Claymore"] = &mine;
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

    C4& HandC4()
    {
        m_Manager->CurrentWeaponBase()->Owner().SetActive(false);
        m_Manager->currentWeapon = &m_C4->Owner();
        m_Manager->ReselectWeapon();
        RunSeconds(0.6);
        return *m_C4;
    }

    /// Throws one charge as soon as the C4 is ready, and waits for its reload.
    Explosive* Throw(C4& c4)
    {
        for (int frame = 0; frame < 200 && (c4.isFireLocked || c4.isReloading || c4.bulletsInClip == 0);
             ++frame)
            Run(1);
        const std::size_t before = C4::DeployedBombs().size();
        HoldFire(true);
        Run(1);
        HoldFire(false);
        EXPECT_EQ(C4::DeployedBombs().size(), before + 1);
        return C4::DeployedBombs().empty() ? nullptr : C4::DeployedBombs().back().Get();
    }

    void AltFire()
    {
        Push(InputEvent::MouseDown({640, 360}, MouseButton::Middle));
        Run(1);
        Push(InputEvent::MouseUp({640, 360}, MouseButton::Middle));
    }
    std::string State() const { return m_C4->GetAnimator()->GetCurrentStateName(); }
    bool AltShown() const { return m_Controls->altFireButton->Owner().ActiveSelf(); }
    bool AimShown() const { return m_Controls->aimButton->Owner().ActiveSelf(); }

    C4* m_C4 = nullptr;
    Claymore* m_Claymore = nullptr;
    Inputs* m_Controls = nullptr;
};

// Three charges thrown lie unexploded until the alternate fire sets off all three and empties
// the list; a second alternate fire finds nothing to set off. Switching away hides the detonate
// button and brings back the aim button; the charges stay listed and go off after switching back.
TEST_F(PlacedChargeTest, TheAlternateFireSetsOffEveryChargeThrownSinceTheLastDetonation)
{
    C4& c4 = HandC4();
    EXPECT_TRUE(AltShown());
    EXPECT_FALSE(AimShown());
    std::vector<Explosive*> charges;
    charges.reserve(3);
    for (int i = 0; i < 3; ++i)
        charges.push_back(Throw(c4));
    RunSeconds(1);
    for (Explosive* charge : charges)
    {
        ASSERT_NE(charge, nullptr);
        EXPECT_FALSE(charge->Detonated()) << "a charge waits for the detonation";
    }

    // Switched away and back, the list stands.
    m_Manager->currentWeapon->SetActive(false);
    EXPECT_FALSE(AltShown());
    EXPECT_TRUE(AimShown());
    HandC4();
    EXPECT_TRUE(AltShown());
    ASSERT_EQ(C4::DeployedBombs().size(), 3u);

    AltFire();
    for (Explosive* charge : charges)
    {
        EXPECT_TRUE(charge->Detonated());
    }
    EXPECT_TRUE(C4::DeployedBombs().empty());
    EXPECT_EQ(State(), "Detonate") << "one charge is left to throw";
    RunSeconds(0.5);
    AltFire();
    EXPECT_EQ(State(), "Detonate");
    EXPECT_TRUE(C4::DeployedBombs().empty());
}

// Charges set off while the next one is being brought up go off at once, and the reload still
// ends, so that the next throw comes.
TEST_F(PlacedChargeTest, ADetonationDuringTheReloadLetsTheReloadEnd)
{
    C4& c4 = HandC4();
    Explosive* charge = Throw(c4);
    ASSERT_NE(charge, nullptr);
    RunSeconds(0.7);
    ASSERT_TRUE(c4.isReloading);
    // The charge lies at the player's feet: the player must live through it.
    m_Player.health->SetMaxValue(1e6f);
    m_Player.health->SetValue(1e6f);
    AltFire();
    EXPECT_TRUE(charge->Detonated());
    RunSeconds(2);
    EXPECT_FALSE(c4.isReloading) << "the reload never ended";
    EXPECT_EQ(c4.bulletsInClip, 1);
    EXPECT_NE(Throw(c4), nullptr) << "and the next charge is thrown";
}

// The last charge (none in reserve, one in hand) is thrown with "FireEmpty"; then the C4 draws,
// runs and detonates with its empty clips.
TEST_F(PlacedChargeTest, TheLastChargeIsThrownWithTheEmptyClips)
{
    C4& c4 = HandC4();
    c4.bulletsLeft = 0;
    ASSERT_EQ(c4.bulletsInClip, 1);
    EXPECT_EQ(c4.GetFireAnimationName(), "FireEmpty");
    Explosive* last = Throw(c4);
    EXPECT_EQ(State(), "FireEmpty");
    EXPECT_TRUE(c4.HasNoMoreExplosive());
    EXPECT_EQ(c4.GetDrawAnimationName(), "DrawEmpty");
    EXPECT_EQ(c4.GetSprintAnimationName(), "RunIdleEmpty");
    RunSeconds(0.5);
    AltFire();
    EXPECT_EQ(State(), "DetonateEmpty");
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Detonated());

    // A pickup refills the hand at once.
    c4.GiveAmmo(1);
    EXPECT_TRUE(c4.isReloading);
}

// The C4 and the claymore stay in hand as the weapon once the utility input has brought them: a
// second press changes nothing (no second draw), and the switch input goes to the primary, even
// on the secondary's key. An ammunition pickup meanwhile goes to the charge in hand.
TEST_F(PlacedChargeTest, AHeldChargeStaysOnASecondUtilityPressAndTheSwitchGoesToThePrimary)
{
    for (WeaponBase* item : std::initializer_list<WeaponBase*>{m_C4, m_Claymore})
    {
        SCOPED_TRACE(item->WeaponName());
        Tap(Key::Alpha2);
        ASSERT_EQ(m_Manager->CurrentWeaponBase(), m_M36);
        m_Manager->HandleHeldItem(item->WeaponName());
        ASSERT_EQ(m_Manager->CurrentWeaponBase(), item);
        EXPECT_FALSE(m_M36->Owner().ActiveSelf());
        EXPECT_FALSE(m_Colt->Owner().ActiveSelf());
        RunSeconds(0.6);
        ASSERT_NE(item->GetAnimator()->GetCurrentStateName(), "Draw");
        ASSERT_FALSE(item->isFireLocked);

        m_Manager->HandleHeldItem(item->WeaponName());
        Run(1);
        EXPECT_EQ(m_Manager->CurrentWeaponBase(), item);
        EXPECT_NE(item->GetAnimator()->GetCurrentStateName(), "Draw") << "drawn again";
        EXPECT_FALSE(item->isFireLocked);

        const int colt = m_Colt->bulletsLeft;
        const int charges = item->bulletsLeft;
        m_Manager->PickupAmmo();
        EXPECT_EQ(item->bulletsLeft, charges + item->pickupAmmo);
        EXPECT_EQ(m_Colt->bulletsLeft, colt);

        Tap(Key::Alpha2);
        EXPECT_EQ(m_Manager->CurrentWeaponBase(), m_Colt);
        EXPECT_TRUE(m_Colt->Owner().ActiveSelf());
        EXPECT_FALSE(item->Owner().ActiveSelf());
        EXPECT_FALSE(m_M36->Owner().ActiveSelf());
    }
}

/// An armed claymore mine on the ground beside a standing zombie: it arms 0.15 s after it is
/// placed (the class default) and its lamp shows only while it is armed.
class ClaymoreTest : public PlacedChargeTest
{
protected:
    ClaymoreProjectile& Mine(const glm::vec3& at, const glm::quat& rotation = glm::quat(1, 0, 0, 0))
    {
        return *m_Pools->Get("ClaymoreMine", at, rotation).GetComponent<ClaymoreProjectile>();
    }
};

// A zombie at exactly 5 units from an armed mine does not set it off; at 4.99 it does. A zombie
// right beside a mine that is not yet armed does not either.
TEST_F(ClaymoreTest, AnArmedMineGoesOffForAZombieCloserThanFiveUnits)
{
    Enemy& zombie = ZombieAt({-8, 0, -6});
    const glm::vec3 z = zombie.GetTransform().Position();

    ClaymoreProjectile& early = Mine(z + glm::vec3(1, 0, 0));
    early.SetArmedTime(10);
    Run(3);
    EXPECT_FALSE(early.Armed());
    EXPECT_FALSE(early.Detonated()) << "unarmed";
    EXPECT_FALSE(early.m_ActivatedFeedback->ActiveSelf());
    m_Pools->Return(early.Owner());
    early.SetArmedTime(0.15f); // the copy may be taken again

    glm::vec3 at = z + glm::vec3(5, 0, 0);
    while (glm::distance(at, z) < 5)
        at.x = std::nextafter(at.x, 1e9f);
    ClaymoreProjectile& mine = Mine(at);
    RunSeconds(0.2);
    ASSERT_TRUE(mine.Armed());
    EXPECT_TRUE(mine.m_ActivatedFeedback->ActiveSelf()) << "the lamp of an armed mine";
    RunSeconds(0.5);
    EXPECT_FALSE(mine.Detonated()) << "at exactly 5 units";

    mine.GetTransform().SetPosition(z + glm::vec3(4.99f, 0, 0));
    Run(1);
    EXPECT_TRUE(mine.Detonated()) << "at 4.99 units";
    EXPECT_FALSE(mine.m_ActivatedFeedback->ActiveSelf());
}

// Wherever it lands, a mine stands upright: only its yaw is kept.
TEST_F(ClaymoreTest, AMineStandsUprightKeepingOnlyItsYaw)
{
    ClaymoreProjectile& mine = Mine({-8, 0.5f, 6}, Transform::EulerToQuat({30, 45, 10}));
    Run(1);
    const glm::vec3 angles = mine.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(angles.x, 0, 1e-3f);
    EXPECT_NEAR(angles.z, 0, 1e-3f);
    EXPECT_NEAR(angles.y, 45, 0.5f);
}
