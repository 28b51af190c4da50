/*
 * Runs a match from scene start to result screen. Once the services and scene managers have
 * reported themselves loaded, CoStart wires the HUD, applies the profile's equipment and one-time
 * abilities, and starts the game mode if it is set to start by itself. During play OnFrame turns
 * input into shop and pause calls, while the shop events slow the clock and restore it. The
 * player's death arrives through a hook as GameOver, which reckons the reward from the mode's
 * counters, saves the profile and loads the result scene; sandbox matches just reload.
 */
#include "match/GameManager.h"

#include "combatants/BoostManager.h"
#include "combatants/FP_Input.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "combatants/PlayerHooks.h"
#include "combatants/Stamina.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/SpriteManager.h"
#include "match/DefenseGameMode.h"
#include "match/EnemySpawner.h"
#include "match/GameModeBase.h"
#include "match/InGameLayoutManager.h"
#include "match/MatchHooks.h"
#include "match/OffenseGameMode.h"
#include "match/PauseGame.h"
#include "match/PointSystem.h"
#include "match/SandboxGameMode.h"
#include "match/SurvivalGameMode.h"
#include "match/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "profile/GameResultData.h"
#include "profile/PlayerDataManager.h"
#include "services/Achievements.h"
#include "services/Highscore.h"
#include "services/PlayGamesManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <algorithm>

engine::Ref<GameManager> GameManager::m_Instance;

namespace
{

using Equip = GameSettings::Equipment;

// An absent name and an empty one both mean that nothing is equipped in that slot.
bool Empty(const std::optional<std::string>& name)
{
    return !name || name->empty();
}

/// Takes one occurrence of `ability` out of the profile; false when it held none.
bool UseUp(std::vector<Ability>& abilities, Ability ability)
{
    // Only the first match is erased, so a profile holding the same ability twice keeps one for a
    // later match.
    auto it = std::find(abilities.begin(), abilities.end(), ability);
    if (it == abilities.end())
        return false;
    abilities.erase(it);
    return true;
}
} // namespace

void GameManager::OnCreate()
{
    m_Instance = this;
    m_Catalogue = ShopCatalogue::Load();
    // The hook looks the manager up when it is called instead of capturing this one, so a call
    // made after the scene is gone finds no instance and does nothing.
    PlayerHooks::gameOver = []
    {
        if (GameManager* match = Instance())
            match->GameOver();
    };
}

void GameManager::OnStart()
{
    StartRoutine(CoStart());
}

bool GameManager::IsTutorial()
{
    return engine::Engine::Current().ActiveScene().Name() == "Tutorial";
}

bool GameManager::IsTesting()
{
    return engine::Engine::Current().ActiveScene().Name() == "ShootingRange";
}

// CostReduction is a percentage taken off per skill level, and the discount is cut to a whole
// number before it is subtracted. If the base cost were 250 and the reduction 3, level 1 would
// take off 7.5, cut to 7, and the price would be 243.
int GameManager::M67CostForLevel(int level)
{
    const int cost = GameSettings::M67Cost;
    return cost - static_cast<int>(GameSettings::Skills::Demolition::Grenadier::CostReduction *
                                   (cost * level) * 0.01);
}

// Gives the clock speed that suits the present state of play: 1 with the shop shut or no HUD,
// otherwise the match's shop scale, with 0.1 standing in when there is no manager.
float GameManager::PlayingTimeScale()
{
    UIManager* hud = UIManager::Instance();
    if (!hud || !hud->ShopOpened())
        return 1;
    GameManager* match = Instance();
    return match ? match->m_ShopTimeScale : 0.1f;
}

engine::Routine GameManager::CoStart()
{
    std::vector<std::string> needs = {AudioManager::kClassName,  PlayerDataManager::kClassName,
                                      WeaponManager::kClassName, UIManager::kClassName,
                                      SpriteManager::kClassName, GameModeBase::kClassName,
                                      EnemySpawner::kClassName,  InGameLayoutManager::kClassName};
    // Everything below relies on this wait. UIManager is dereferenced without a test because it is
    // among the awaited classes, and the game mode and spawner must be ready before the mode can
    // be started at the end.
    co_await DependencyController::WaitUntilDependenciesLoaded(std::move(needs));

    AudioManager::StopMusic();
    Player* player = Player::Instance();
    FP_Input* input = player ? player->GetInput() : nullptr;
    if (input && input->mobileInputs.altFireButton)
        input->mobileInputs.altFireButton->Owner().SetActive(false);
    if (WeaponManager* weapons = WeaponManager::Instance())
        weapons->Init();

    UIManager& hud = *UIManager::Instance();
    hud.HideFirstLoadingScreen();
    hud.SetZombieCount(0);
    hud.OnShopOpened().AddListener(*this, [this] { HandleShopOpened(); });
    hud.OnShopClosed().AddListener(*this, [this] { HandleShopClosed(); });

    // The starting points depend on difficulty: 200 on Hardcore, 400 on Insane and 0 on any other.
    // A scene without a PointSystem skips this.
    m_PointSystem = engine::Engine::Current().FindObjectOfType<PointSystem>();
    if (m_PointSystem)
    {
        using TessarokGame::Difficulty;
        const Difficulty difficulty = GlobalData::Difficulty;
        m_PointSystem->SetPoints(difficulty == Difficulty::Hardcore ? 200
                                 : difficulty == Difficulty::Insane ? 400
                                                                    : 0);
    }
    // Builds the match's own snapshot of the language data, so a language change during play does
    // not alter it. Without the language service m_Locale is not set here.
    if (LanguageManager::Instance())
        m_Locale = std::make_shared<const LanguageScheme>(LanguageManager::Data());

    // The price is worked out once from the Grenadier level of the active skill group and kept for
    // the match; the HUD text is set from the same number so that the two agree.
    m_M67Cost = M67CostForLevel(PlayerDataManager::SavedData().GetActiveSkillGroup().Grenadier);
    hud.SetM67PointText(m_M67Cost);
    if (hud.closeBuyMenuButton)
        hud.closeBuyMenuButton->onClick.AddListener(*this, [] { UIManager::Instance()->HideBuyMenu(); });
    if (hud.purchaseButton)
        hud.purchaseButton->onClick.AddListener(*this, [this] { Purchase(); });
    if (AudioManager* audio = AudioManager::Instance())
    {
        // A sound already assigned to this object wins; the audio manager's clip only fills the
        // gap.
        if (!m_PurchasedSound)
            m_PurchasedSound = audio->purchasedSound;
        if (!m_ErrorSound)
            m_ErrorSound = audio->errorSound;
    }

    // The tutorial and the shooting range run without the profile's gear, and since ApplyAbilities
    // is skipped they use up no abilities either.
    if (!IsTutorial() && !IsTesting())
    {
        ApplyEquipment();
        ApplyAbilities();
    }
    hud.UpdateM67GrenadeCount();
    hud.UpdateHealthSlider(); // armour and abilities changed the bar's maximum without an event

    // The manager reports itself loaded and marks itself started before the mode runs, so code
    // called from StartGame already finds both set. Without autoStart this method leaves the mode
    // unstarted.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
    m_Started = true;
    GameModeBase* mode = GameModeBase::Instance();
    if (mode && mode->autoStart)
        mode->StartGame();
}

// Reads the equipped names and turns them into match values; nothing is removed from the profile
// here. An unknown grenade or utility name throws and ends the setup, while an unknown armour,
// belt or boots name simply gives no bonus. A missing player, sprite manager or hook skips just
// the part that needs it.
void GameManager::ApplyEquipment()
{
    Equipment& equipment = PlayerDataManager::SavedData().equipment;
    Player* player = Player::Instance();
    Health* health = player ? player->GetHealth() : nullptr;
    Stamina* stamina = player ? player->GetStamina() : nullptr;
    FP_Input* input = player ? player->GetInput() : nullptr;

    if (!Empty(equipment.grenade))
    {
        if (*equipment.grenade != "M67")
            throw engine::Exception("Invalid Grenade: " + *equipment.grenade);
        if (MatchHooks::setGrenadesHave)
            MatchHooks::setGrenadesHave(GameSettings::MaxGrenades);
    }

    // From here on an empty string stands for no utility, and the button is then made unusable.
    m_Utility = equipment.utility.value_or("");
    FP_Button* utilityButton = input ? input->mobileInputs.utilityButton.Get() : nullptr;
    if (m_Utility.empty())
    {
        if (utilityButton)
            utilityButton->Interactable = false;
    }
    else
    {
        SpriteManager* sprites = SpriteManager::Instance();
        SpriteManager::SpritePtr sprite;
        // Each known utility selects its button icon. Without a sprite manager the icon is null,
        // yet the button is still enabled. Flashbangs also get their starting count here.
        if (m_Utility == "MobileSentryGun")
            sprite = sprites ? sprites->m_ButtonSentryGun : nullptr;
        else if (m_Utility == "C4")
            sprite = sprites ? sprites->m_ButtonC4 : nullptr;
        else if (m_Utility == "Claymore")
            sprite = sprites ? sprites->m_ButtonClaymore : nullptr;
        else if (m_Utility == "Flashbang")
        {
            sprite = sprites ? sprites->m_ButtonFlashbang : nullptr;
            if (MatchHooks::setFlashbangsHave)
                MatchHooks::setFlashbangsHave(GameSettings::MaxFlashbang);
        }
        else if (m_Utility == "Tranquilizer" || m_Utility == "TranquilizerRifle")
            sprite = sprites ? sprites->m_ButtonTranquilizer : nullptr;
        else
            throw engine::Exception("Invalid Utility: " + m_Utility);
        if (utilityButton)
        {
            UIManager::SetButtonIcon(*utilityButton, sprite);
            utilityButton->Interactable = true;
        }
    }

    const std::string armor = equipment.armor.value_or("");
    float extraHP = armor == "ArmorPlate"      ? Equip::Armor::ArmorPlateExtraHP
                    : armor == "BodyArmor"     ? Equip::Armor::BodyArmorExtraHP
                    : armor == "MilitaryArmor" ? Equip::Armor::MilitaryArmorExtraHP
                                               : 0;
    // Armour raises the maximum and the current health by the same amount. With 100 of 100 health
    // and an extra of 25 the player starts at 125 of 125, and the cap keeps the value within the
    // new maximum.
    if (extraHP > 0 && health)
    {
        health->SetMaxValue(health->MaxValue() + extraHP);
        // Written directly: no health event for the armour.
        health->ForceSet(std::min(health->MaxValue(), health->Value() + extraHP));
    }

    // The belt bonus is added to m_MaxGrenades, and the Grenadier ability adds one more on top in
    // ApplyAbilities.
    const std::string belt = equipment.ammoBelt.value_or("");
    if (belt == "PoliceAmmoBelt")
        m_MaxGrenades += Equip::AmmoBelt::PoliceAmmoBeltAdditionalMaxGrenade;
    else if (belt == "MilitaryAmmoBelt")
        m_MaxGrenades += Equip::AmmoBelt::MilitaryAmmoBeltAdditionalMaxGrenade;

    struct Boots
    {
        float move, stamina, recovery;
    };
    const std::string bootsName = equipment.mobilityBoots.value_or("");
    // Stays empty when no known boots are worn, which skips the whole block below.
    std::optional<Boots> boots;
    using MB = Equip::MobilityBoots;
    if (bootsName == "SurvivalBoots")
        boots = Boots{MB::SurvivalBootsExtraMoveSpeed, MB::SurvivalBootsExtraStamina,
                      MB::SurvivalBootsExtraStaminaRecovery};
    else if (bootsName == "TacticalBoots")
        boots = Boots{MB::TacticalBootsExtraMoveSpeed, MB::TacticalBootsExtraStamina,
                      MB::TacticalBootsExtraStaminaRecovery};
    else if (bootsName == "MilitaryBoots")
        boots = Boots{MB::MilitaryBootsExtraMoveSpeed, MB::MilitaryBootsExtraStamina,
                      MB::MilitaryBootsExtraStaminaRecovery};
    // The move bonus acts as the switch for all three effects: boots whose move value is zero
    // would change neither stamina nor recovery.
    if (boots && boots->move > 0)
    {
        if (BoostManager* boosts = BoostManager::Instance())
            boosts->GivePermanentMoveSpeedBoost(boots->move);
        if (stamina)
        {
            // Both bonuses are fractions of the present value, one added and one subtracted. With
            // a maximum of 100 and a recovery time of 5, boots of 0.1 and 0.2 would give 110 and
            // 4; a shorter time means faster recovery.
            stamina->SetMaxStamina(stamina->MaxValue() + boots->stamina * stamina->MaxValue());
            stamina->SetRecoverTime(stamina->RecoverTime() - boots->recovery * stamina->RecoverTime());
        }
    }
}

// Spends at most one of each ability per match and applies its effect for this match alone. It
// runs after ApplyEquipment, so its bonuses build on values the gear has already raised: Sportsman
// multiplies the stamina maximum that the boots left behind.
void GameManager::ApplyAbilities()
{
    std::vector<Ability>& abilities = PlayerDataManager::SavedData().abilities;
    Player* player = Player::Instance();
    Health* health = player ? player->GetHealth() : nullptr;
    Stamina* stamina = player ? player->GetStamina() : nullptr;

    // Gives one extra clip to the primary and one to the secondary weapon, each by its own clip
    // size; an empty slot is passed over.
    if (UseUp(abilities, Ability::ExtraAmmo))
        if (WeaponManager* weapons = WeaponManager::Instance())
            for (WeaponBase* weapon : {weapons->PrimaryWeaponBase(), weapons->SecondaryWeaponBase()})
                if (weapon)
                    weapon->GiveAmmo(weapon->ammoPerClip);
    if (UseUp(abilities, Ability::BackupPlan) && health)
    {
        // The maximum goes up before the value, leaving room for the added 20: 100 of 100 becomes
        // 120 of 120. Unlike the armour bonus this goes through SetValue.
        health->SetMaxValue(health->MaxValue() + 20);
        health->SetValue(health->Value() + 20);
    }
    if (UseUp(abilities, Ability::Sportsman) && stamina)
        stamina->SetMaxStamina(stamina->MaxValue() * 1.2f);
    if (UseUp(abilities, Ability::Grenadier))
        m_MaxGrenades += 1;
    if (UseUp(abilities, Ability::ArmsDealer))
        m_HasArmsDealerAbility = true;
    if (UseUp(abilities, Ability::Veteran))
        m_HasVeteranAbility = true;
    // Saved also when nothing was used: a match left by ending the process keeps them spent.
    SaveProfile();
}

// Saves through the profile manager first and then hands the same data to the games service;
// either is skipped when it does not exist.
void GameManager::SaveProfile()
{
    if (PlayerDataManager* profiles = PlayerDataManager::Instance())
        profiles->Save();
    if (PlayGamesManager* services = PlayGamesManager::Instance())
        services->Save(PlayerDataManager::SavedData(), nullptr, nullptr);
}

void GameManager::OnFrame()
{
    Player* player = Player::Instance();
    FP_Input* input = player ? player->GetInput() : nullptr;
    PauseGame* pause = PauseGame::Instance();
    // Without a player input or a pause screen the frame is ignored, so both are known to exist
    // below.
    if (!input || !pause)
        return;
    // With the buy menu open the use input would only open it again over the choice.
    UIManager* hud = UIManager::Instance();
    if (m_CurrentShop && input->Use() && !(hud && hud->ShopOpened()))
        HandleInteractShop();
    if (input->Pause())
        pause->Show();
}

void GameManager::HandleShopOpened()
{
    // A pause keeps the clock stopped; its resume restores the menu's scale.
    if (!PauseGame::IsPaused())
        SetTimeScale(m_ShopTimeScale);
}

// When the menu closes under a pause the clock must stay stopped, so the scale is left for the
// resume to set.
void GameManager::HandleShopClosed()
{
    if (!PauseGame::IsPaused())
        ResetTimeScale();
}

void GameManager::SetTimeScale(float timeScale)
{
    engine::Time::SetTimeScale(timeScale);
}

void GameManager::ResetTimeScale()
{
    engine::Time::SetTimeScale(1);
}

// May be called repeatedly; the flag is set before the routine starts, so the reward is reckoned
// and saved only once per match.
void GameManager::GameOver()
{
    if (m_GameOver)
        return;
    m_GameOver = true;
    StartRoutine(CoGameOver());
}

// The order matters: the reward is worked out while the mode and its counters still exist, the
// score upload and the achievement check follow the updated profile, and the scene change comes
// last.
engine::Routine GameManager::CoGameOver()
{
    if (UIManager* hud = UIManager::Instance())
        hud->HideBuyMenu();
    // Sandbox has to leave before the reward step, because Outcome has no case for it and would
    // throw.
    if (dynamic_cast<SandboxGameMode*>(GameModeBase::Instance()))
    {
        // Nothing is reckoned or saved: the same scene starts again.
        co_await engine::Seconds(5);
        AsyncSceneLoader::LoadScene(engine::Engine::Current().ActiveScene().Name());
        co_return;
    }
    CalculateRewardAndSave();
    Highscore::Upload();
    Achievements::CheckAchievements();
    // The time scale belongs to the engine, not to the scene, so without this the result screen
    // could inherit the shop's slow clock.
    ResetTimeScale();
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlayMusic(audio->resultMusic);
    AsyncSceneLoader::LoadScene("GameResult");
    co_return;
}

// Collects what the reward depends on. Kills, clear state, difficulty and the Veteran flag apply
// to all modes; then the mode's actual type decides which single counter is added: waves, areas
// defended or objectives secured. A missing mode or one of another type throws.
MatchReward::Outcome GameManager::Outcome() const
{
    GameModeBase* mode = GameModeBase::Instance();
    if (!mode)
        throw engine::Exception("Invalid Game Mode: none");
    MatchReward::Outcome outcome;
    outcome.killed = mode->Killed();
    outcome.clear = mode->Clear();
    outcome.difficulty = GlobalData::Difficulty;
    outcome.veteran = m_HasVeteranAbility;
    if (auto* survival = dynamic_cast<SurvivalGameMode*>(mode))
    {
        outcome.mode = MatchReward::ModeKind::Survival;
        outcome.waves = survival->Waves();
        return outcome;
    }
    if (auto* defense = dynamic_cast<DefenseGameMode*>(mode))
    {
        outcome.mode = MatchReward::ModeKind::Defense;
        outcome.defended = defense->defended;
        return outcome;
    }
    if (auto* offense = dynamic_cast<OffenseGameMode*>(mode))
    {
        outcome.mode = MatchReward::ModeKind::Offense;
        outcome.secured = offense->secured;
        return outcome;
    }
    throw engine::Exception("Invalid Game Mode: " + mode->Owner().Name());
}

void GameManager::CalculateRewardAndSave()
{
    PlayerData& profile = PlayerDataManager::SavedData();
    // Apply runs before the save so that the changes it makes to the profile are stored with it.
    // The result then goes into GlobalData, where it stays reachable after this scene's objects
    // are gone.
    TessarokGame::GameResultData result = MatchReward::Apply(Outcome(), profile);
    SaveProfile();
    GlobalData::GameResultData = std::make_shared<TessarokGame::GameResultData>(result);
}
