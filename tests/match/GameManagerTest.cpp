/*
 * Follows a match from scene start to result: waiting for the other managers, applying equipment
 * and abilities, refusing unknown gear, and paying out at game over. Tests fill the profile and
 * the global difficulty first, then call Start(), or Open() and OthersReady() where the state in
 * between matters. Results are read from the live objects, from the profile in memory and from the
 * saved file. The fixture also compares the number of logged errors with what each test expects.
 */
#include "MatchSceneFixture.h"

#include "combatants/PlayerHooks.h"
#include "foundation/Encryptor.h"
#include "foundation/GlobalData.h"
#include "foundation/SpriteManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/Json.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "profile/GameResultData.h"

using TessarokGame::Difficulty;

namespace
{
// Reads the profile from disk, so a test can tell a real save from a change in memory. Only the
// text before the first newline is decrypted and parsed; without a newline find() gives npos and
// the whole text is used.
PlayerData SavedFile(const std::filesystem::path& dataDir)
{
    auto line = engine::FileSystem::ReadText(dataDir / "userdata").text;
    return engine::FromJson<PlayerData>(Encryptor::Decrypt(line.substr(0, line.find('\n'))));
}
} // namespace

class GameManagerTest : public MatchSceneTest
{
protected:
    // The errors are counted before the base class takes the scene down, so the check covers the
    // test itself. A test that provokes errors must raise m_ExpectedErrors by the same number.
    void TearDown() override
    {
        EXPECT_EQ(engine::Log::ErrorCount(), m_ExpectedErrors) << engine::Log::LastError();
        MatchSceneTest::TearDown();
    }
    int m_ExpectedErrors = 0;
};

TEST_F(GameManagerTest, StartsAfterItsManagersThenInitialisesTheWeaponsAndHandsTheMatchToTheMode)
{
    // Set before the scene opens, because the match takes its starting points from it: 200 here,
    // 400 on Insane in the next test.
    GlobalData::Difficulty = Difficulty::Hardcore;
    Open();
    // The player and the mode are ready; the display waits for the touch layout, and the match
    // for the display and the weapons.
    EXPECT_TRUE(DependencyController::IsLoaded("Player"));
    EXPECT_TRUE(DependencyController::IsLoaded("GameModeBase"));
    EXPECT_FALSE(DependencyController::IsLoaded("UIManager"));
    EXPECT_FALSE(match->Started());
    EXPECT_TRUE(hud.hud->firstLoadingScreen->ActiveSelf());
    EXPECT_FALSE(weapons->Initialized());
    EXPECT_EQ(hud.hud->waveText->text, "");

    // The last things the match waits for. What was false above must now have turned true without
    // any further call.
    OthersReady();
    EXPECT_TRUE(match->Started());
    EXPECT_TRUE(DependencyController::IsLoaded("GameManager"));
    EXPECT_TRUE(weapons->Initialized());
    EXPECT_EQ(weapons->PrimaryWeaponBase(), pistol);
    EXPECT_FALSE(hud.hud->firstLoadingScreen->ActiveSelf());
    EXPECT_EQ(PointSystem::Instance()->Points(), 200);
    EXPECT_EQ(hud.pointsText->text, "200 PTS");
    EXPECT_FALSE(input->mobileInputs.altFireButton->Owner().ActiveSelf());
    // The mode's loop runs: its first words are on the display.
    EXPECT_EQ(hud.hud->waveText->text, "Wave 1 incoming!");
    EXPECT_EQ(hud.hud->zombiesCount->text, "Zombies: 0");
}

TEST_F(GameManagerTest, StartingPointsByDifficultyAndTheGrenadePriceByTheGrenadierSkill)
{
    // Each level takes a tenth off 75 and halves round up: level 1 gives 67.5 and so 68, level 3
    // gives 52.5 and so 53.
    EXPECT_EQ(std::vector<int>({GameManager::M67CostForLevel(0), GameManager::M67CostForLevel(1),
                                GameManager::M67CostForLevel(2), GameManager::M67CostForLevel(3),
                                GameManager::M67CostForLevel(4), GameManager::M67CostForLevel(5)}),
              std::vector<int>({75, 68, 60, 53, 45, 38}));
    GlobalData::Difficulty = Difficulty::Insane;
    Profile().GetActiveSkillGroup().Grenadier = 3;
    Start();
    EXPECT_EQ(PointSystem::Instance()->Points(), 400);
    EXPECT_EQ(match->M67Cost(), 53);
}

TEST_F(GameManagerTest, EquipmentAndAbilitiesApplyOnceAndTheSpentAbilitiesAreSaved)
{
    Equipment& gear = Profile().equipment;
    gear.grenade = "M67";
    gear.utility = "Flashbang";
    gear.armor = "MilitaryArmor";
    gear.ammoBelt = "PoliceAmmoBelt";
    gear.mobilityBoots = "TacticalBoots";
    // Backup Plan is held twice on purpose: one start may use only one of them, while the
    // abilities held once are used up.
    Profile().abilities = {Ability::Veteran, Ability::BackupPlan, Ability::BackupPlan, Ability::Grenadier,
                           Ability::ExtraAmmo};
    Start();

    // Comparing the whole list also catches equipment that is handed out twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"Grenades 3", "Flashbangs 3"}));
    EXPECT_EQ(pistol->bulletsLeft, pistol->maxAmmo + pistol->ammoPerClip); // a clip more for Extra Ammo
    // 100, +50 for the armour, +20 for one Backup Plan.
    EXPECT_FLOAT_EQ(health->MaxValue(), 170);
    // The current value must rise with the maximum, so the player starts at full health.
    EXPECT_FLOAT_EQ(health->Value(), 170);
    EXPECT_EQ(match->MaxGrenades(), 3 + 1 + 1); // the belt and the Grenadier ability
    EXPECT_TRUE(match->HasVeteranAbility());
    EXPECT_FALSE(match->HasArmsDealerAbility());
    EXPECT_EQ(match->Utility(), "Flashbang");
    EXPECT_FLOAT_EQ(stamina->MaxValue(), 120);
    EXPECT_FLOAT_EQ(stamina->RecoverTime(), 0.04f);
    EXPECT_FLOAT_EQ(boosts->SpeedBoost(), 0.1f);
    FP_Button& utility = *input->mobileInputs.utilityButton;
    EXPECT_TRUE(utility.Interactable);
    EXPECT_EQ(utility.GetTransform().Find("Icon")->Owner().GetComponent<engine::ui::Image>()->sprite,
              SpriteManager::Instance()->m_ButtonFlashbang);
    EXPECT_FLOAT_EQ(hud.hud->healthSlider->maxValue, 170);

    // One of the two Backup Plans is left, in the profile and in its file.
    EXPECT_EQ(Profile().abilities, std::vector<Ability>{Ability::BackupPlan});
    // Read back from disk, since an ability spent only in memory would return with the next load.
    EXPECT_EQ(SavedFile(m_DataDir).abilities, std::vector<Ability>{Ability::BackupPlan});
}

TEST_F(GameManagerTest, TheTutorialAndTheRangeStartWithoutEquipmentAndKeepTheAbilities)
{
    for (const char* scene : {"Tutorial", "ShootingRange"})
    {
        SCOPED_TRACE(scene);
        calls.clear();
        // Filled in again for each scene, so the second pass does not depend on what the first
        // left in the profile. Any of these items would show: the grenade in the calls, the armour
        // or Backup Plan as health above 100.
        Profile().equipment.armor = "BodyArmor";
        Profile().equipment.grenade = "M67";
        Profile().abilities = {Ability::BackupPlan};
        Start(scene);
        EXPECT_TRUE(calls.empty());
        EXPECT_FLOAT_EQ(health->MaxValue(), 100);
        EXPECT_EQ(Profile().abilities, std::vector<Ability>{Ability::BackupPlan});
    }
}

TEST_F(GameManagerTest, AnUnknownGrenadeOrUtilityIsRefusedByName)
{
    // Each case leaves the other slot empty, so the message can come only from the name under
    // test.
    for (auto [grenade, utility, message] : {std::tuple{"M26", "", "Invalid Grenade: M26"},
                                             std::tuple{"", "Bazooka", "Invalid Utility: Bazooka"}})
    {
        SCOPED_TRACE(message);
        Profile().equipment.grenade = grenade;
        Profile().equipment.utility = utility;
        // Errors add up over the passes, so each pass compares with its own starting count.
        const int errors = engine::Log::ErrorCount();
        Open();
        OthersReady();
        // The start-up ends there: the match never starts.
        EXPECT_FALSE(match->Started());
        EXPECT_EQ(engine::Log::ErrorCount(), errors + 1);
        EXPECT_NE(engine::Log::LastError().find(message), std::string::npos) << engine::Log::LastError();
        // Tells TearDown that this error was intended; after both cases it expects two.
        ++m_ExpectedErrors;
    }
}

TEST_F(GameManagerTest, GameOverRunsOnceSavesTheRewardAndOpensTheResultScene)
{
    // A known balance shows that the reward is added once: 1000 + 105 = 1105, where a second
    // payout would give 1210.
    Profile().cash = 1000;
    Start();
    mode->SetKilled(60);
    mode->SetWave(6);
    // Opened so that the check below proves game over closes it.
    hud.hud->ShowBuyMenu();
    match->GameOver();
    match->GameOver(); // the player dies while a finished mission fades out
    EXPECT_FALSE(hud.hud->ShopOpened());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1);

    // Survival, 60 kills, ended in wave 6: cash 105, experience 225 doubled to 450.
    ASSERT_TRUE(GlobalData::GameResultData);
    const auto& result = *GlobalData::GameResultData;
    EXPECT_EQ(result.TotalCash, 105);
    EXPECT_EQ(result.TotalEXP, 450);
    EXPECT_EQ(result.ClearWaves, 6);
    EXPECT_EQ(result.Killed, 60);
    EXPECT_EQ(result.GainedLevel, 1);
    EXPECT_EQ(Profile().cash, 1105);
    // Level 0 needs 200 experience, so 450 raises the player one level and leaves 250, short of
    // the 400 for the next.
    EXPECT_EQ(Profile().level, 1);
    EXPECT_EQ(Profile().exp, 250);
    PlayerData saved = SavedFile(m_DataDir);
    EXPECT_EQ(saved.cash, 1105);
    EXPECT_EQ(saved.totalKills, 60);
    // The result scene arrives some time after the call, so the test runs on until it is active,
    // then checks that the profile survived the change.
    ASSERT_TRUE(RunUntil([&] { return ActiveScene() == "GameResult"; }, 20));
    EXPECT_EQ(PlayerDataManager::SavedData().cash, 1105);
}

TEST_F(GameManagerTest, ThePlayersDeathEndsTheMatchThroughItsHook)
{
    Start();
    // Fatal, as the hook is called next. Calling it directly stands in for the death, with no
    // damage dealt.
    ASSERT_TRUE(PlayerHooks::gameOver);
    PlayerHooks::gameOver();
    EXPECT_TRUE(match->IsGameOver());
    ASSERT_TRUE(GlobalData::GameResultData);
    EXPECT_EQ(GlobalData::GameResultData->TotalCash, 0); // lost in the first preparation
}
