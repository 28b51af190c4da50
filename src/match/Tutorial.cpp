/*
 * Leads the player through a fixed series of lessons, each hiding the last panel, showing its own
 * and unlocking the controls it teaches. From the first fight on the steps chain themselves:
 * deaths are counted against the number of spawn places, the last one opens the next step, and
 * buying a weapon starts the third fight. Each step also leaves a text writer behind, which the
 * frame update calls again whenever the player changes between touch and keyboard. The end pays a
 * one-time reward and returns to the main scene.
 */
#include "match/Tutorial.h"

#include "combatants/Enemy.h"
#include "combatants/FP_Controller.h"
#include "combatants/FP_Input.h"
#include "combatants/Player.h"
#include "foundation/AsyncSceneLoader.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/GameEventManager.h"
#include "foundation/GameSettingManager.h"
#include "foundation/GameSettings.h"
#include "foundation/LanguageManager.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/KillReward.h"
#include "match/PointSystem.h"
#include "match/ShopCatalogue.h"
#include "match/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/TextMesh.h"
#include "platform/storage/SettingsStore.h"
#include "platform/ui/Text.h"
#include "profile/PlayerDataManager.h"
#include "weapons/UpgradeBase.h"
#include "weapons/WeaponManager.h"

#include <algorithm>
#include <memory>

namespace
{
const LanguageSchemeTutorial& Texts()
{
    // Fetched at each call and not stored, so a writer that runs again reads the current language
    // data.
    return LanguageManager::Data().Tutorial;
}

void Show(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void ShowButton(const engine::Ref<FP_Button>& button, bool shown)
{
    if (button)
        button->Owner().SetActive(shown);
}

void Enable(const engine::Ref<FP_Button>& button, bool interactable)
{
    if (button)
        button->Interactable = interactable;
}

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (text)
        text->text = value;
}

/// The marker's child text.
void WriteMarker(const engine::Ref<engine::GameObject>& marker, const std::string& value)
{
    if (!marker)
        return;
    if (auto* text = marker->GetComponentInChildren<engine::TextMesh>(true))
        text->text = value;
}

/// A panel or text of the display; nothing happens when the scene has no display.
void Show(UIManager* ui, engine::Ref<engine::GameObject> UIManager::*panel, bool shown)
{
    // The field is named by a member pointer and read only after this test, so the steps can pass
    // a null display without checking it themselves.
    if (ui)
        Show(ui->*panel, shown);
}

void Write(UIManager* ui, engine::Ref<engine::ui::Text> UIManager::*text, const std::string& value)
{
    if (ui)
        Write(ui->*text, value);
}
} // namespace

void Tutorial::OnStart()
{
    StartRoutine(CoStart());
}

void Tutorial::OnFrame()
{
    // Caps Lock switches between touch and keyboard at any time: the instructions follow.
    if (m_WriteTexts && DesktopInput() != m_TextsForDesktop)
    {
        m_TextsForDesktop = DesktopInput();
        m_WriteTexts(m_TextsForDesktop);
    }
    // Runs each frame, so points spent while the player should buy the gun are made up by the next
    // frame.
    KeepPointsForTheGun();
}

bool Tutorial::DesktopInput()
{
    Player* player = Player::Instance();
    auto* controller = player ? player->Owner().GetComponent<FP_Controller>() : nullptr;
    // With no player or controller the answer is false, and the touch texts are used.
    return controller && controller->EmulatePCInput();
}

void Tutorial::SetTexts(std::function<void(bool)> write)
{
    // Replaces the writer of the step before, so a later change of input touches just the current
    // step's texts. The function must not be empty, as it is called at once.
    m_WriteTexts = std::move(write);
    m_TextsForDesktop = DesktopInput();
    m_WriteTexts(m_TextsForDesktop);
}

engine::Routine Tutorial::CoStart()
{
    co_await DependencyController::WaitUntilDependenciesLoadedOf<WeaponManager, GameManager, Player,
                                                                 GameEventManager>();
    // Without an input object the button references keep their present values; the helpers skip
    // empty ones.
    if (FP_Input* input = FP_Input::Instance())
        m_MobileInputs = input->mobileInputs;
    // These buttons vanish until a lesson needs them: running comes back with the sprint step,
    // melee and healing with the second fight.
    for (auto* button :
         {&m_MobileInputs.runButton, &m_MobileInputs.turnButton, &m_MobileInputs.meleeButton,
          &m_MobileInputs.healButton, &m_MobileInputs.grenadeButton, &m_MobileInputs.utilityButton})
        ShowButton(*button, false);
    // These stay visible but dead: shooting and reloading wake in the first fight, switching in
    // the second, aiming in the third.
    for (auto* button : {&m_MobileInputs.shotButton, &m_MobileInputs.aimButton, &m_MobileInputs.reloadButton,
                         &m_MobileInputs.switchWeaponButton})
        Enable(*button, false);

    Show(m_WeaponShop, false);
    if (GameSettingManager* settings = GameSettingManager::Instance())
        settings->SetAutoFire(false);

    if (WeaponManager* weapons = WeaponManager::Instance())
    {
        weapons->HideWeapon();
        weapons->primaryWeapon = nullptr;
        weapons->SetPrimaryWeaponBase(nullptr);
        engine::Ref<engine::GameObject> m36 = weapons->Take("M36");
        weapons->secondaryWeapon = m36;
        weapons->currentWeapon = m36;
        // Comes last, after the primary slot is emptied and M36 is both secondary and current, so
        // that it acts on the finished set.
        weapons->ReselectWeapon();
        // The gun sold later is handled now as well, so its upgrades are already disabled when the
        // player buys it.
        for (const char* name : {"M36", kGun})
            if (engine::Ref<engine::GameObject> weapon = weapons->Take(name))
                DisableUpgrades(*weapon);
    }
    ShowMovementTutorial();
}

void Tutorial::DisableUpgrades(engine::GameObject& weapon)
{
    for (UpgradeBase* upgrade : weapon.GetComponentsInChildren<UpgradeBase>(true))
        upgrade->Disable();
}

void Tutorial::ShowMovementTutorial()
{
    UIManager* ui = UIManager::Instance();
    // The writer outlives this call and keeps the plain display pointer, so the display must exist
    // as long as the step does.
    SetTexts(
        [ui](bool desktop)
        {
            Write(ui, &UIManager::tutorialMovementText,
                  desktop ? Texts().MovementDescriptionKeys : Texts().MovementDescription);
        });
    // The root is switched on here, and the later steps only swap the panels.
    Show(ui, &UIManager::tutorialRoot, true);
    Show(ui, &UIManager::tutorialMovement, true);
}

void Tutorial::ShowRotateTutorial()
{
    UIManager* ui = UIManager::Instance();
    SetTexts(
        [ui](bool desktop)
        {
            Write(ui, &UIManager::tutorialRotateText,
                  desktop ? Texts().RotateDescriptionKeys : Texts().RotateDescription);
        });
    Show(ui, &UIManager::tutorialMovement, false);
    Show(ui, &UIManager::tutorialRotate, true);
}

void Tutorial::ShowSprintTutorial()
{
    UIManager* ui = UIManager::Instance();
    ShowButton(m_MobileInputs.runButton, true);
    SetTexts(
        [ui](bool desktop)
        {
            Write(ui, &UIManager::tutorialSprintText,
                  desktop ? Texts().SprintDescriptionKeys : Texts().SprintDescription);
        });
    Show(ui, &UIManager::tutorialRotate, false);
    Show(ui, &UIManager::tutorialSprint, true);
}

void Tutorial::SpawnFirstZombies()
{
    UIManager* ui = UIManager::Instance();
    SetTexts(
        [ui](bool desktop)
        {
            Write(ui, &UIManager::tutorialCombatFireText,
                  desktop ? Texts().FireDescriptionKeys : Texts().FireDescription);
            Write(ui, &UIManager::tutorialCombatReloadText,
                  desktop ? Texts().ReloadDescriptionKeys : Texts().ReloadDescription);
        });
    Show(ui, &UIManager::tutorialSprint, false);
    Show(ui, &UIManager::tutorialCombat, true);
    Enable(m_MobileInputs.shotButton, true);
    Enable(m_MobileInputs.reloadButton, true);
    // Reset before the spawning, because the death handler compares this count with the number of
    // places of its own fight.
    killed = 0;
    SpawnFight(m_FirstZombieSpawns, kEarlyKillReward, &Tutorial::OnFirstZombieDead);
}

void Tutorial::SpawnSecondZombies()
{
    UIManager* ui = UIManager::Instance();
    SetTexts(
        [ui](bool desktop)
        {
            Write(ui, &UIManager::tutorialCombat2MeleeText,
                  desktop ? Texts().MeleeDescriptionKeys : Texts().MeleeDescription);
            Write(ui, &UIManager::tutorialCombat2HealText,
                  desktop ? Texts().MedikitDescriptionKeys : Texts().MedikitDescription);
            Write(ui, &UIManager::tutorialCombat2SwitchText,
                  desktop ? Texts().SwitchDescriptionKeys : Texts().SwitchDescription);
        });
    Show(ui, &UIManager::tutorialCombat, false);
    Show(ui, &UIManager::tutorialCombat2, true);
    ShowButton(m_MobileInputs.meleeButton, true);
    ShowButton(m_MobileInputs.healButton, true);
    Enable(m_MobileInputs.switchWeaponButton, true);
    killed = 0;
    SpawnFight(m_SecondZombieSpawns, kEarlyKillReward, &Tutorial::OnSecondZombieDead);
}

void Tutorial::ShowBuyGun()
{
    // Registered before the shop appears, so the purchase cannot come too early. The listener does
    // not look at which weapon was bought.
    if (GameEventManager* events = GameEventManager::Instance())
        events->OnWeaponPurchased.AddListener(*this, [this] { SpawnThirdZombies(); });
    UIManager* ui = UIManager::Instance();
    // The third fight's panel is written now, so that it is ready when the purchase shows it.
    SetTexts(
        [this, ui](bool desktop)
        {
            Write(ui, &UIManager::tutorialCombat3AimText,
                  desktop ? Texts().AimDescriptionKeys : Texts().AimDescription);
            Write(ui, &UIManager::tutorialCombat3SwitchText,
                  desktop ? Texts().SwitchDescription2Keys : Texts().SwitchDescription2);
            WriteMarker(m_BuyWeaponCanvas, desktop ? Texts().BuyNewGunKeys : Texts().BuyNewGun);
        });
    Show(ui, &UIManager::tutorialCombat2, false);
    Show(m_BuyWeaponCanvas, true);
    Show(m_WeaponShop, true);
    // Points spent on ammunition, before this step or while it waits, must not leave the gun
    // out of reach: they are kept at its price until it is bought.
    const ShopCatalogue catalogue = ShopCatalogue::Load();
    // The pointer leads into the local catalogue, so the price is copied out before that goes
    // away. If the gun is not listed, the target stays as it was.
    if (const ShopCatalogue::Item* gun = catalogue.Find(kGun))
        m_KeepPointsFor = gun->price;
    // Tops up at once instead of waiting for the next frame.
    KeepPointsForTheGun();
}

void Tutorial::KeepPointsForTheGun()
{
    // Raises points but never lowers them: with a price of 500, 320 becomes 500 and 700 stays. A
    // target of 0 leaves any balance from 0 up alone.
    if (PointSystem* points = PointSystem::Instance(); points && m_KeepPointsFor > points->Points())
        points->SetPoints(m_KeepPointsFor);
}

void Tutorial::SpawnThirdZombies()
{
    // From here purchases no longer count; another one during the fight would reset the kills and
    // spawn the zombies again.
    if (GameEventManager* events = GameEventManager::Instance())
        events->OnWeaponPurchased.RemoveAllListeners();
    // Without this the next frame would give back the points just paid for the gun.
    m_KeepPointsFor = 0;
    UIManager* ui = UIManager::Instance();
    Show(m_BuyWeaponCanvas, false);
    Show(ui, &UIManager::tutorialCombat3, true);
    Enable(m_MobileInputs.aimButton, true);
    killed = 0;
    SpawnFight(m_ThirdZombieSpawns, kLateKillReward, &Tutorial::OnThirdZombieDead);
}

void Tutorial::ShowMovePoint()
{
    if (m_InvisibleWallForFirstCombat)
        engine::Destroy(*m_InvisibleWallForFirstCombat);
    // The text is the same for both kinds of input, so the argument is ignored.
    SetTexts([this](bool) { WriteMarker(m_MoveCanvas, Texts().MoveHere); });
    Show(m_MoveCanvas, true);
}

void Tutorial::TutorialOver()
{
    // The end trigger is met once; a second call would pay and leave twice.
    if (m_Over)
        return;
    m_Over = true;
    // Dropped before the canvas goes, because the last writer writes to that canvas and OnFrame
    // could still call it.
    m_WriteTexts = nullptr;
    if (m_MoveCanvas)
        engine::Destroy(*m_MoveCanvas);
    UIManager* ui = UIManager::Instance();
    Write(ui, &UIManager::completedText, Texts().Completed);
    if (ui)
        ui->ShowCompletedScreen();
    if (AudioManager* audio = AudioManager::Instance(); audio && AudioManager::MusicChannel())
    {
        engine::AudioSource& music = *AudioManager::MusicChannel();
        music.clip = audio->missionCompleteMusic;
        // The closing music plays once and does not repeat.
        music.loop = false;
        music.Play();
    }

    PlayerData& profile = PlayerDataManager::SavedData();
    // Playing the tutorial again shows the same ending but pays nothing. The played mark and the
    // cash change together before the profile is saved, so the saved data holds both.
    if (!profile.tutorialPlayed)
    {
        engine::SettingsStore& store = engine::SettingsStore::Instance();
        store.SetInt("ShowTutorialReward", 1);
        store.Save();
        profile.tutorialPlayed = 1;
        profile.cash += GameSettings::TutorialReward;
        if (PlayerDataManager* data = PlayerDataManager::Instance())
            data->Save();
    }
    // The delay leaves the completed screen up before the scene changes.
    Invoke("BackToMainScene", kBackToMainDelay, [this] { BackToMainScene(); });
}

void Tutorial::BackToMainScene()
{
    AsyncSceneLoader::LoadScene("Main");
}

// Spawns one zombie per usable place and ties its death to the given step handler. Without a
// spawner nothing happens and the handler is never called.
void Tutorial::SpawnFight(const std::vector<engine::Transform*>& places, int reward,
                          void (Tutorial::*onDead)())
{
    auto* spawner = engine::Engine::Current().FindObjectOfType<EnemySpawner>();
    if (!spawner)
        return;
    for (engine::Transform* place : places)
    {
        if (!place)
            continue;
        auto* zombie = spawner->SpawnRandomZombieAtTransform(*place).GetComponent<Enemy>();
        if (!zombie)
            continue;
        // Overwrites the zombie's reward with the step's own; a zombie without the component keeps
        // its usual pay.
        if (auto* pay = zombie->Owner().GetComponentInParent<KillReward>())
            pay->points = reward;
        zombie->damage = kZombieDamage;
        // Shared because the id exists only after AddListener returns, while the lambda that needs
        // it is built before.
        auto listener = std::make_shared<engine::ListenerId>();
        *listener = zombie->OnDead().AddListener(*this,
                                                 [this, listener, onDead](Enemy& dead)
                                                 {
                                                     // Removed before the handler runs, since the handler
                                                     // of the last death starts the next step at once.
                                                     dead.OnDead().RemoveListener(*listener);
                                                     (this->*onDead)();
                                                 });
    }
}

void Tutorial::OnFirstZombieDead()
{
    // The count goes up before the comparison, so with three places the third death starts the
    // second fight.
    if (++killed == static_cast<int>(m_FirstZombieSpawns.size()))
        SpawnSecondZombies();
}

void Tutorial::OnSecondZombieDead()
{
    if (++killed == static_cast<int>(m_SecondZombieSpawns.size()))
        ShowBuyGun();
}

void Tutorial::OnThirdZombieDead()
{
    if (++killed != static_cast<int>(m_ThirdZombieSpawns.size()))
        return;
    // The last fight hides its own panel, as the step that follows uses a marker in the level
    // instead of a panel.
    Show(UIManager::Instance(), &UIManager::tutorialCombat3, false);
    ShowMovePoint();
}
