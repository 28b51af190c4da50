#include "support/GameFixture.h"

#include "combatants/Enemy.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GameSettingManager.h"
#include "foundation/LanguageManager.h"
#include "match/GameManager.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/ShopBase.h"
#include "match/Tutorial.h"
#include "match/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <vector>

using namespace engine;

namespace
{
/// The tutorial scene, driven as a player would: the body walks into the volumes, zombies die
/// through their health, the gun is bought at the locker.
class TutorialTest : public GameTest
{
protected:
    void OpenTutorial()
    {
        Eng().LoadScene("Tutorial");
        ASSERT_TRUE(RunUntil(
            [this]
            {
                tutorial = Eng().FindObjectOfType<Tutorial>();
                return tutorial && UIManager::Instance() && UIManager::Instance()->tutorialMovement &&
                       UIManager::Instance()->tutorialMovement->ActiveSelf();
            }));
        ui = UIManager::Instance();
        points = PointSystem::Instance();
    }

    /// Puts the player's body at `feet` and lets it fall onto the ground there.
    void WalkTo(glm::vec3 feet)
    {
        Player::Instance()->GetTransform().SetPosition(feet + glm::vec3(0, 1.0f, 0));
        Frames(20);
    }

    std::vector<Enemy*> Living()
    {
        std::vector<Enemy*> out;
        for (Enemy* zombie : Eng().ActiveScene().FindObjectsOfType<Enemy>())
            if (!zombie->Dead())
                out.push_back(zombie);
        return out;
    }

    void KillAll()
    {
        for (Enemy* zombie : Living())
            zombie->MainHealth()->TakeDamage(100000, DamageType::BallisticRevolver);
        Frames(5);
    }

    static bool Shown(const Ref<GameObject>& object) { return object && object->ActiveInHierarchy(); }

    void BuyGun()
    {
        GameManager& match = *Eng().FindObjectOfType<GameManager>();
        match.SetCurrentShop(tutorial->m_WeaponShop->GetComponent<ShopBase>());
        match.HandleInteractShop();
        match.SetItem(Tutorial::kGun, true);
        match.Purchase();
        Frames(3);
    }

    /// The way from the start pad to the end of the third fight.
    void PlayToTheEnd()
    {
        WalkTo({0, 0, 8});
        WalkTo({0, 0, 14});
        WalkTo({0, 0, 26});
        KillAll();
        KillAll();
        BuyGun();
        KillAll();
    }

    Tutorial* tutorial = nullptr;
    UIManager* ui = nullptr;
    PointSystem* points = nullptr;
};
} // namespace

// Every step in order from the real volumes, kills and purchase: the panels, the buttons that
// come and the points that each fight pays.
TEST_F(TutorialTest, StepsFollowTheTriggersKillsAndPurchase)
{
    ASSERT_TRUE(BootToMenu());
    PlayerDataManager::SavedData().tutorialPlayed = 0;
    OpenTutorial();
    const LanguageSchemeTutorial& texts = LanguageManager::Data().Tutorial;
    Inputs& touch = tutorial->m_MobileInputs;

    // Start-up: the revolver only, manual fire, the buttons of later steps hidden or dead.
    WeaponManager& weapons = *WeaponManager::Instance();
    EXPECT_FALSE(weapons.primaryWeapon);
    ASSERT_TRUE(weapons.currentWeapon);
    EXPECT_EQ(weapons.currentWeapon, weapons.secondaryWeapon);
    EXPECT_EQ(weapons.currentWeapon->GetComponent<WeaponBase>()->WeaponName(), "M36");
    EXPECT_FALSE(GameSettingManager::Instance()->AutoFire());
    for (auto* hidden : {&touch.runButton, &touch.meleeButton, &touch.healButton, &touch.grenadeButton,
                         &touch.utilityButton, &touch.turnButton})
        EXPECT_FALSE((*hidden)->Owner().ActiveSelf());
    for (auto* dead : {&touch.shotButton, &touch.reloadButton, &touch.aimButton, &touch.switchWeaponButton})
        EXPECT_FALSE((*dead)->Interactable);
    EXPECT_TRUE(Shown(ui->tutorialRoot));
    EXPECT_FALSE(Shown(tutorial->m_WeaponShop));

    // The text names the controls in use: keys without a touch screen, the stick on touch.
    FP_Controller& controller = *Player::Instance()->Owner().GetComponent<FP_Controller>();
    controller.SetEmulatePCInput(true);
    Frames(2);
    EXPECT_EQ(ui->tutorialMovementText->text, texts.MovementDescriptionKeys);
    controller.SetEmulatePCInput(false);
    Frames(2);
    EXPECT_EQ(ui->tutorialMovementText->text, texts.MovementDescription);

    WalkTo({0, 0, 8});
    EXPECT_FALSE(Shown(ui->tutorialMovement));
    EXPECT_TRUE(Shown(ui->tutorialRotate));
    EXPECT_EQ(ui->tutorialRotateText->text, texts.RotateDescription);

    WalkTo({0, 0, 14});
    EXPECT_TRUE(Shown(ui->tutorialSprint));
    EXPECT_TRUE(touch.runButton->Owner().ActiveSelf());

    // The first fight: two zombies that pay 40 each and hit for 5; the way back closes.
    WalkTo({0, 0, 26});
    EXPECT_TRUE(Shown(ui->tutorialCombat));
    EXPECT_TRUE(touch.shotButton->Interactable);
    EXPECT_TRUE(Shown(tutorial->m_InvisibleWallForFirstCombat));
    ASSERT_EQ(Living().size(), 2u);
    for (Enemy* zombie : Living())
    {
        EXPECT_EQ(zombie->damage, 5);
        EXPECT_EQ(zombie->Owner().GetComponentInParent<KillReward>()->points, 40);
    }
    KillAll();

    // The second fight: three more at 40.
    EXPECT_TRUE(Shown(ui->tutorialCombat2));
    EXPECT_TRUE(touch.meleeButton->Owner().ActiveSelf());
    EXPECT_TRUE(touch.switchWeaponButton->Interactable);
    ASSERT_EQ(Living().size(), 3u);
    for (Enemy* zombie : Living())
        EXPECT_EQ(zombie->Owner().GetComponentInParent<KillReward>()->points, 40);
    KillAll();

    // The buy step waits for a purchase, however many points the player holds.
    EXPECT_FALSE(Shown(ui->tutorialCombat2));
    EXPECT_TRUE(Shown(tutorial->m_BuyWeaponCanvas));
    EXPECT_EQ(tutorial->m_BuyWeaponCanvas->GetComponentInChildren<TextMesh>()->text, texts.BuyNewGun);
    EXPECT_TRUE(Shown(tutorial->m_WeaponShop));
    points->SetPoints(100000);
    Seconds(3);
    EXPECT_TRUE(Living().empty());
    EXPECT_FALSE(Shown(ui->tutorialCombat3));

    BuyGun();
    EXPECT_EQ(points->Points(), 100000 - 150);
    EXPECT_FALSE(Shown(tutorial->m_BuyWeaponCanvas));
    EXPECT_TRUE(Shown(ui->tutorialCombat3));
    EXPECT_TRUE(touch.aimButton->Interactable);
    ASSERT_EQ(Living().size(), tutorial->m_ThirdZombieSpawns.size());
    for (Enemy* zombie : Living())
    {
        EXPECT_EQ(zombie->Owner().GetComponentInParent<KillReward>()->points, 1);
        EXPECT_EQ(zombie->damage, 5);
    }
    KillAll();

    EXPECT_FALSE(Shown(ui->tutorialCombat3));
    EXPECT_FALSE(tutorial->m_InvisibleWallForFirstCombat);
    EXPECT_TRUE(Shown(tutorial->m_MoveCanvas));
    EXPECT_EQ(tutorial->m_MoveCanvas->GetComponentInChildren<TextMesh>()->text, texts.MoveHere);
}

// Until the buy step the locker is shut: a gun bought early would leave nothing to buy. The
// step tops the points up to the gun's price when they were spent on ammunition.
TEST_F(TutorialTest, TheLockerOpensAtTheBuyStepWithPointsForTheGunThatSpendingCannotTake)
{
    ASSERT_TRUE(BootToMenu());
    OpenTutorial();
    WalkTo({0, 0, 8});
    WalkTo({0, 0, 14});
    WalkTo({0, 0, 26});
    KillAll();
    EXPECT_FALSE(Shown(tutorial->m_WeaponShop));
    // Spent down to 3 before the last zombie of the second fight (which pays 40).
    std::vector<Enemy*> second = Living();
    ASSERT_EQ(second.size(), 3u);
    for (std::size_t i = 0; i + 1 < second.size(); ++i)
        second[i]->MainHealth()->TakeDamage(100000, DamageType::BallisticRevolver);
    Frames(5);
    EXPECT_FALSE(Shown(tutorial->m_WeaponShop));
    points->SetPoints(3);
    KillAll();
    ASSERT_TRUE(Shown(tutorial->m_WeaponShop));
    EXPECT_EQ(points->Points(), 150);
    // Rounds bought at the crate while the step waits do not put the gun out of reach.
    points->SetPoints(20);
    Frames(2);
    EXPECT_EQ(points->Points(), 150);
    BuyGun();
    EXPECT_TRUE(Shown(ui->tutorialCombat3));
}

// The end: the completed screen, the one-time reward, and "Main" 5 s later; a second
// completion pays nothing and leaves no message.
TEST_F(TutorialTest, TheRewardIsPaidOnceAndTheGameReturnsToMain)
{
    ASSERT_TRUE(BootToMenu());
    PlayerData& profile = PlayerDataManager::SavedData();
    profile.tutorialPlayed = 0;
    SettingsStore::Instance().DeleteKey("ShowTutorialReward");
    const int cash = profile.cash;
    OpenTutorial();
    PlayToTheEnd();
    // The end volume cannot be met before the end: it sits under the marker.
    WalkTo({9, 0, -3});
    EXPECT_EQ(ui->completedText->text, LanguageManager::Data().Tutorial.Completed);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, cash + 300);
    EXPECT_EQ(PlayerDataManager::SavedData().tutorialPlayed, 1);
    EXPECT_EQ(SettingsStore::Instance().GetInt("ShowTutorialReward", 0), 1);
    EXPECT_FALSE(tutorial->m_MoveCanvas);

    Seconds(4.5);
    EXPECT_EQ(ActiveScene(), "Tutorial");
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() != "Tutorial"; }, 1.5));
    ASSERT_TRUE(RunUntil([this] { return ActiveScene() == "Main" && MenuOpen(); }, 20));
    // The reward was written to the profile's file: it is there after a restart, and a second
    // completion then pays nothing.
    Restart();
    ASSERT_TRUE(RunUntil([this] { return MenuOpen(); }));
    EXPECT_EQ(PlayerDataManager::SavedData().cash, cash + 300);
    EXPECT_EQ(PlayerDataManager::SavedData().tutorialPlayed, 1);
    // As the main screen does once it has shown the message.
    SettingsStore::Instance().DeleteKey("ShowTutorialReward");

    OpenTutorial();
    PlayToTheEnd();
    WalkTo({9, 0, -3});
    EXPECT_EQ(ui->completedText->text, LanguageManager::Data().Tutorial.Completed);
    EXPECT_EQ(PlayerDataManager::SavedData().cash, cash + 300);
    EXPECT_FALSE(SettingsStore::Instance().HasKey("ShowTutorialReward"));
}

// Walking to the end pad before the last fight is over does nothing.
TEST_F(TutorialTest, TheEndPadIsDeadUntilTheLastFightIsOver)
{
    ASSERT_TRUE(BootToMenu());
    OpenTutorial();
    WalkTo({9, 0, -3});
    Seconds(6);
    EXPECT_EQ(ActiveScene(), "Tutorial");
    EXPECT_NE(ui->completedText->text, LanguageManager::Data().Tutorial.Completed);
}
