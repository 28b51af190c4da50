/*
 * Runs a match in which areas must be held while a fixed number of zombies is spawned and killed.
 * BeforeStart collects the entries and hooks their breach callbacks; CoManageGame then waits, sets
 * the growth for the difficulty and spawns in passes, with spawns counting towards the next
 * upgrade. Deaths come back through HandleEnemyDead, which completes the mission at the last kill,
 * and the coroutine polls Clear to stop spawning and end the game. Breaches arrive outside this
 * loop and strike down the player when no area is left.
 */
#include "match/DefenseGameMode.h"

#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageScheme.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/WaveHud.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/render/TextMesh.h"
#include "profile/PlayerDataManager.h"

#include <fmt/format.h>

#include <memory>

using TessarokGame::Difficulty;

namespace
{
/// The spawner's speed stops growing once it reaches this.
constexpr float kSpeedCeiling = 12;
/// Seconds the mission's end stands before the fade.
constexpr double kCompletedPause = 5;
/// Seconds the breach line stays.
constexpr float kBreachTextTime = 5;
} // namespace

// Writes nothing when the trigger has no parent, the parent has no "New Text" child, or that child
// has no text mesh.
void WriteParentSign(engine::Transform& trigger, const std::string& text)
{
    engine::Transform* prop = trigger.Parent();
    engine::Transform* sign = prop ? prop->Find("New Text") : nullptr;
    if (auto* mesh = sign ? sign->Owner().GetComponent<engine::TextMesh>() : nullptr)
        mesh->text = text;
}

void DefenseEntry::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine DefenseEntry::CoStart()
{
    // The language data is read only after its manager has reported itself loaded.
    co_await DependencyController::WaitUntilDependenciesLoadedOf<LanguageManager>();
    WriteParentSign(GetTransform(), LanguageManager::Data().InGame.DefenseArea);
}

void DefenseEntry::OnTriggerEnter(engine::Collider& other)
{
    if (other.Owner().Tag() != "Enemy")
        return;
    // Switched off before the callback, because destruction waits for the end of the frame and a
    // second enemy could otherwise breach the same area again.
    if (auto* own = Owner().GetComponent<engine::Collider>())
        own->SetEnabled(false);
    if (OnBreached)
        OnBreached();
    // The whole area goes, its sign with it; an entry without an area goes alone.
    engine::Transform* area = GetTransform().Parent();
    engine::Engine::Current().Destroy(area ? area->Owner() : Owner());
}

float DefenseGameMode::MutantHP(ZombieKind kind, const std::string& className)
{
    return MutantDefaultHP(kind, className) / 2;
}

// The reward grows with the upgrades made so far: a Brute after 10 upgrades pays 100 + 4 * 10 =
// 140. A kind without a case raises, so a new mutant needs an entry here before it can be spawned.
int DefenseGameMode::MutantReward(ZombieKind kind, int upgrades, const std::string& className)
{
    const int u = upgrades;
    switch (kind)
    {
    case ZombieKind::Brute:
        return 100 + 4 * u;
    case ZombieKind::Bomber:
        return 75 + 3 * u;
    case ZombieKind::Swat:
        return 30 + 2 * u;
    case ZombieKind::Hunter:
        return 45 + 2 * u;
    case ZombieKind::Commando:
        return 70 + 2 * u;
    default:
        throw engine::Exception("Invalid Mutant Zombie Type " + className);
    }
}

void DefenseGameMode::BeforeStart()
{
    defenseEntries.clear();
    for (DefenseEntry* entry : Owner().GetScene().FindObjectsOfType<DefenseEntry>())
        defenseEntries.emplace_back(*entry);
    defendAreas = static_cast<int>(defenseEntries.size());
    // The callbacks hold a Ref and test it, so a breach that comes after the mode is gone does
    // nothing.
    engine::Ref<DefenseGameMode> self(*this);
    for (auto& entry : defenseEntries)
        entry->OnBreached = [self]
        {
            if (self)
                self.Get()->OnBreached();
        };
    defended = defendAreas;
}

std::string DefenseGameMode::Text(std::string LanguageSchemeInGame::*text) const
{
    // Without a language the mode still runs; it only has nothing to say.
    return Locale() ? Locale()->InGame.*text : std::string{};
}

void DefenseGameMode::ShowWaveText(const std::string& text)
{
    if (hud)
        hud->SetWaveText(text);
}

void DefenseGameMode::ShowZombieCount()
{
    if (hud)
        hud->SetZombieCount(currentZombies, zombiesToKill - zombiesKilled);
}

void DefenseGameMode::UpdateWaveText()
{
    if (!Locale())
        return;
    // The pattern comes from the language data at run time, so fmt cannot check it while
    // compiling; fmt::runtime says so. With 3 areas and 1 breach the arguments are 2 and 3.
    ShowWaveText(
        fmt::format(fmt::runtime(Locale()->InGame.ProtectArea), defendAreas - breached, defendAreas));
}

engine::Routine DefenseGameMode::CoManageGame()
{
    ShowWaveText(Text(&LanguageSchemeInGame::DefenseStart));
    if (hud)
    {
        hud->SetWaveTextBlink();
        hud->SetZombieCount(0, zombiesToKill);
    }
    // Fetched before SetGrowth, which writes the starting speeds and health through this pointer.
    m_Spawner = EnemySpawner::Instance();
    if (!m_Spawner)
        throw engine::Exception("Defense needs the scene's EnemySpawner.");
    co_await engine::Seconds(preparingTime);
    if (hud)
        hud->StopWaveTextBlink();
    UpdateWaveText();
    SetGrowth();

    // Starts full so that the first pass comes after one second instead of a whole
    // respawnDuration. It is read after SetGrowth, which may change that duration.
    int tick = respawnDuration;
    while (!Clear())
    {
        tick += 1;
        co_await engine::Seconds(1);
        if (tick < respawnDuration)
            continue;
        if (totalSpawned >= zombiesToKill)
            break;
        tick = 0;
        // A pass visits each spawn point in turn, and the next pass begins after respawnDuration
        // further one-second waits.
        const int points = static_cast<int>(m_Spawner->SpawnPoints().size());
        for (int i = 0; i < points;)
        {
            if (totalSpawned >= zombiesToKill || Clear())
                break;
            if (currentZombies >= maxZombieSpawns)
            {
                // At the cap the point is skipped without a wait, so a full field ends the pass
                // quickly and the next one tries again.
                i += 1;
                continue;
            }
            SpawnZombie(i);
            if (Clear())
                break;
            co_await engine::Seconds(engine::Random::Range(0.1f, 0.25f));
            i += 1;
        }
    }

    // Every zombie is out: the last of them still have to die.
    while (!Clear())
        co_await engine::NextFrame();
    co_await engine::Seconds(kCompletedPause);
    if (FadeScreenManager* fade = FadeScreenManager::Instance())
        fade->FadeIn(
            []
            {
                // Looked up when the callback runs, not when the fade is requested, so a manager
                // that has gone by then is simply skipped.
                if (GameManager* game = GameManager::Instance())
                    game->GameOver();
            });
    else if (GameManager* game = GameManager::Instance())
        game->GameOver();
}

void DefenseGameMode::SetGrowth()
{
    m_Difficulty = GlobalData::Difficulty;
    const float level = static_cast<float>(PlayerDataManager::SavedData().level);
    // The player's level adds half a percent of the base step: level 40 gives 0.125 * 1.2 = 0.15,
    // which makes 0.45 per upgrade on Insane.
    const float b = 0.125f + 0.125f * 0.005f * level;
    switch (m_Difficulty)
    {
    case Difficulty::Hardcore:
        m_HPPerUpgrade = 5;
        m_SpeedPerUpgrade = 2 * b;
        m_BaseKillReward = 15;
        maxZombieSpawns = 40;
        respawnDuration = 10;
        m_Spawner->zombieSpeed = 4;
        break;
    case Difficulty::Insane:
        m_HPPerUpgrade = 7.5f;
        m_SpeedPerUpgrade = 3 * b;
        m_BaseKillReward = 20;
        maxZombieSpawns = 50;
        respawnDuration = 10;
        m_Spawner->zombieSpeed = 4;
        // Scales the spawner's present values, so SetGrowth must run once per match: a second call
        // would turn 100 health into 125 and then 156.25.
        m_Spawner->zombieHP *= 1.25f;
        m_Spawner->zombieMaxSpeed *= 1.25f;
        break;
    default:
        m_HPPerUpgrade = 2.5f;
        m_SpeedPerUpgrade = b;
        m_BaseKillReward = 10;
        break;
    }
}

// Takes the caller's loop index by reference so that a mutant can hand its point back. At point 0
// the index drops to -1, and the caller's increment returns it to 0 before it is used again.
void DefenseGameMode::SpawnZombie(int& i)
{
    currentZombies += 1;
    totalSpawned += 1;

    Enemy* zombie = nullptr;
    int reward = 0;
    // The 30th, 60th and every further 30th spawn is a mutant; its health is half the default for
    // its kind and takes no part in the upgrades.
    if (totalSpawned % 30 == 0)
    {
        // The mutant does not use up the pass's Normal point: the next spawn takes it again.
        i -= 1;
        zombie = m_Spawner->SpawnRandomMutantZombieAtRandomPosition().GetComponent<Enemy>();
        const std::string className = zombie->TypeName();
        const float hp = MutantHP(zombie->Kind(), className);
        Health* health = zombie->MainHealth();
        health->SetMaxValue(hp);
        health->SetValue(hp);
        reward = MutantReward(zombie->Kind(), zombiesUpgraded, className);
    }
    else
    {
        zombie = m_Spawner->SpawnRandomZombie(i).GetComponent<Enemy>();
        reward = m_BaseKillReward + zombiesUpgraded;
    }

    SetKillReward(*zombie, reward);
    OnceDead(*zombie, [this](Enemy& dead) { HandleEnemyDead(dead); });
    if (Clear())
        return;
    ShowZombieCount();
    Upgrade();
}

void DefenseGameMode::Upgrade()
{
    zombieUpgradeCount += 1;
    if (zombieUpgradeCount < zombieUpgradeNumber)
        return;
    // The limit is tested before the step, so the last one may carry the speed slightly past it.
    // The maximum speed stops growing at the same moment, while health keeps rising.
    if (m_Spawner->zombieSpeed < kSpeedCeiling)
    {
        m_Spawner->zombieSpeed += m_SpeedPerUpgrade;
        m_Spawner->zombieMaxSpeed += m_SpeedPerUpgrade;
    }
    m_Spawner->zombieHP += m_HPPerUpgrade;
    // The duration stops at 1, so passes stay at least one wait apart: from 10 it takes 9 upgrades
    // to get there.
    if (respawnDuration >= 2)
        respawnDuration -= 1;
    zombiesUpgraded += 1;
    zombieUpgradeCount = 0;
}

void DefenseGameMode::HandleEnemyDead(Enemy&)
{
    SetKilled(Killed() + 1);
    zombiesKilled += 1;
    // Frees a place under maxZombieSpawns, which the spawn loop can fill; totalSpawned stays, so a
    // death does not add to the number to be spawned.
    currentZombies -= 1;
    ShowZombieCount();
    // The Clear test makes completion happen once, even if further deaths are reported afterwards.
    if (!Clear() && zombiesKilled >= zombiesToKill)
        CompleteMission();
}

void DefenseGameMode::CompleteMission()
{
    // Set first, because this flag is what releases the waiting loops in CoManageGame.
    SetClear(true);
    ShowWaveText(Text(&LanguageSchemeInGame::DefenseCompleted));
    if (hud)
        hud->ShowCompletedScreen();
    if (AudioManager* audio = AudioManager::Instance())
        AudioManager::PlaySoundOneShot(audio->missionCompleteMusic);
}

void DefenseGameMode::OnBreached()
{
    if (engine::AudioSource* source = AudioSourceComponent(); source && breachedSound)
        source->PlayOneShot(breachedSound);
    breached += 1;
    UpdateWaveText();
    // With 3 areas, the first two breaches show the message and the third goes to the player
    // instead.
    if (breached >= defendAreas)
    {
        // The last area is gone: so is the player, whatever damage reduction it carries.
        if (Player* player = Player::Instance(); player && player->GetHealth())
            player->GetHealth()->TakeDamagePastHook(50000, DamageType::BallisticPistol);
        return;
    }
    defended -= 1;
    if (hud && Locale())
        hud->ShowInfoText(Locale()->InGame.EnemyBreached, kBreachTextTime);
}
