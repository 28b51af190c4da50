#include "support/GameFixture.h"

#include "combatants/DamageGiver.h"
#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GlobalData.h"
#include "match/PauseGame.h"
#include "match/RangeTargets.h"
#include "menus/MainScene.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"

/// The shipped shooting range, entered from the menu with a gun to try.
class RangeSceneTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        ASSERT_TRUE(BootToMenu());
        GlobalData::TestingWeaponName = "M36";
        Eng().LoadScene("ShootingRange");
        ASSERT_TRUE(RunUntil([&] { return Targets() && Targets()->Alive() == Targets()->count; }, 20));
    }
    RangeTargets* Targets() { return Eng().FindObjectOfType<RangeTargets>(); }
    Enemy* ALiveZombie()
    {
        for (Enemy* zombie : Eng().FindObjectsOfType<Enemy>())
            if (zombie->MainHealth() && !zombie->MainHealth()->isDead)
                return zombie;
        return nullptr;
    }
};

// The lanes keep their six zombies: one shot down is followed by another two seconds later.
TEST_F(RangeSceneTest, AZombieShotDownIsFollowedByAnotherTwoSecondsLater)
{
    RangeTargets& targets = *Targets();
    Enemy* zombie = ALiveZombie();
    ASSERT_NE(zombie, nullptr);
    zombie->MainHealth()->TakeDamage(1e6f, DamageType::BallisticPistol);
    Frames(1);
    EXPECT_EQ(targets.Alive(), targets.count - 1);
    Seconds(targets.returnDelay - 0.2);
    EXPECT_EQ(targets.Alive(), targets.count - 1);
    Seconds(0.5);
    EXPECT_EQ(targets.Alive(), targets.count);
}

// No blast, however close and strong, brings the range's player down.
TEST_F(RangeSceneTest, ABlastAtThePlayersFeetLeavesThePlayerStanding)
{
    Health& player = *Player::Instance()->GetHealth();
    TessarokGame::DamageGiver::GiveExplosionDamage(player.GetTransform().Position(), player, 1e30f, 5);
    Frames(1);
    EXPECT_GT(player.Value(), 0);
    EXPECT_FALSE(player.isDead);
}

// Leaving a sandbox from the pause panel goes back to the menu; the player is not killed and
// there is no result screen.
TEST_F(RangeSceneTest, LeavingThroughThePausePanelGoesStraightToTheMenu)
{
    auto* pause = Eng().FindObjectOfType<PauseGame>();
    ASSERT_NE(pause, nullptr);
    pause->Show();
    pause->exitButton->onClick.Invoke();
    EXPECT_FALSE(Player::Instance()->Owner().GetComponent<Health>()->isDead);
    ASSERT_TRUE(RunUntil([&] { return MenuOpen(); }, 20));
}
