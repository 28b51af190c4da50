/*
 * Runs a match that moves from area to area. CoManageGame is the spine: it prepares, starts an
 * area, spawns in passes until the area's quota is dead, pays the clear reward and waits for the
 * player to enter the next area. The death handler and the spawning loop meet only in shared
 * counters and the allKilled flag, which the routine polls. OffenseEntry answers the wait by
 * setting isInOffensePosition from its trigger. An area without a barrier is the last one and ends
 * the match.
 */
#include "match/OffenseGameMode.h"

#include "match/DefenseGameMode.h"

#include "combatants/Health.h"
#include "foundation/AudioManager.h"
#include "foundation/DependencyController.h"
#include "foundation/FadeScreen.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageManager.h"
#include "foundation/LanguageScheme.h"
#include "match/EnemySpawner.h"
#include "match/GameManager.h"
#include "match/PointSystem.h"
#include "match/WaveHud.h"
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

#include <algorithm>
#include <memory>

using TessarokGame::Difficulty;

namespace
{
/// Seconds from the entry to the area's first pass, and from the last area's clear to the fade.
constexpr double kEntryPause = 5;
constexpr double kCompletedPause = 5;
} // namespace

void OffenseEntry::OnStart()
{
    StartRoutine(CoStart());
}

engine::Routine OffenseEntry::CoStart()
{
    co_await DependencyController::WaitUntilDependenciesLoadedOf<LanguageManager>();
    WriteParentSign(GetTransform(), LanguageManager::Data().InGame.EnteringCombatZone);
}

void OffenseEntry::OnTriggerEnter(engine::Collider& other)
{
    if (other.Owner().Tag() != "Player")
        return;
    auto modes = Owner().GetScene().FindObjectsOfType<OffenseGameMode>();
    if (!modes.empty())
        modes.front()->isInOffensePosition = true;
    // The whole marker goes, with this trigger under it, so one entry is reported once. Without a
    // parent only the trigger's own object is destroyed.
    engine::Transform* marker = GetTransform().Parent();
    engine::Engine::Current().Destroy(marker ? marker->Owner() : Owner());
}

// The reward grows with the areas already passed, and the fraction is dropped: a Brute at progress
// 3 gives 100 + 5.25, so 105. Kinds without a case here throw.
int OffenseGameMode::MutantReward(ZombieKind kind, int progressed, const std::string& className)
{
    const double p = progressed;
    switch (kind)
    {
    case ZombieKind::Brute:
        return static_cast<int>(100 + 1.75 * p);
    case ZombieKind::Bomber:
        return static_cast<int>(75 + 1.5 * p);
    case ZombieKind::Swat:
        return static_cast<int>(30 + 1.4 * p);
    case ZombieKind::Hunter:
        return static_cast<int>(45 + 1.25 * p);
    case ZombieKind::Commando:
        return static_cast<int>(70 + 1.25 * p);
    default:
        throw engine::Exception("Invalid Mutant Zombie Type " + className);
    }
}

int OffenseGameMode::ClearReward(int clearReward, Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::Hardcore:
        return 2 * clearReward;
    case Difficulty::Insane:
        // Two and a half times the reward, with the half cut off: 101 becomes 101 + 151 = 252.
        return clearReward + static_cast<int>(1.5 * clearReward);
    default:
        return clearReward;
    }
}

// The floor of 3 seconds holds only for the two harder levels. A duration of 10 becomes 5 on
// Hardcore and 3 on Insane; 8 on Insane would be 2 and is raised to 3. On other levels the area's
// value passes unchanged.
int OffenseGameMode::RespawnDuration(int areaDuration, Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::Hardcore:
        return std::max(3, areaDuration - static_cast<int>(0.5 * areaDuration));
    case Difficulty::Insane:
        return std::max(3, areaDuration - static_cast<int>(0.75 * areaDuration));
    default:
        return areaDuration;
    }
}

// Takes a pointer to a text member, so callers name the line they want and get an empty string
// while there is no locale.
std::string OffenseGameMode::Text(std::string LanguageSchemeInGame::*text) const
{
    return Locale() ? Locale()->InGame.*text : std::string{};
}

void OffenseGameMode::ShowWaveText(const std::string& text)
{
    if (hud)
        hud->SetWaveText(text);
}

void OffenseGameMode::ShowZombieCount()
{
    if (hud)
        hud->SetZombieCount(zombiesCount, zombiesToKill - zombiesKilled);
}

engine::Routine OffenseGameMode::CoManageGame()
{
    if (offenseGroup.empty())
        throw engine::Exception("Offense needs at least one area.");
    ShowWaveText(Text(&LanguageSchemeInGame::OffenseStart));
    if (hud)
    {
        hud->SetWaveTextBlink();
        hud->SetZombieCount(0, 0);
    }
    m_Spawner = EnemySpawner::Instance();
    if (!m_Spawner)
        throw engine::Exception("Offense needs the scene's EnemySpawner.");
    m_Difficulty = GlobalData::Difficulty;
    co_await engine::Seconds(preparingTime);
    if (hud)
        hud->StopWaveTextBlink();

    for (;;)
    {
        StartArea();
        while (!allKilled)
        {
            // The tick is raised before the one-second wait, so it counts that second too. With a
            // duration of 5, a pass starts after five rounds from 0. The flag is read between
            // rounds, so the end of an area can be noticed up to a second late.
            respawnTick += 1;
            co_await engine::Seconds(1);
            if (respawnTick < respawnDuration)
                continue;
            respawnTick = 0;
            const int places = static_cast<int>(m_Area->enemySpawners.size());
            // The limits are tested again before each spawn, because zombies can die during the
            // pause and make room under the cap. SpawnZombie may lower the index, so a pass can
            // make more spawns than there are places.
            for (int i = 0; i < places && zombiesCount < maxZombieSpawns && zombiesSpawned < zombiesToKill;)
            {
                SpawnZombie(i);
                co_await engine::Seconds(engine::Random::Range(0.1f, 0.25f));
                i += 1;
            }
        }

        if (m_LastArea)
        {
            SetClear(true);
            ShowWaveText(Text(&LanguageSchemeInGame::OffenseCompleted));
            if (hud)
                hud->ShowCompletedScreen();
            if (AudioManager* audio = AudioManager::Instance())
                AudioManager::PlaySoundOneShot(audio->missionCompleteMusic);
            co_await engine::Seconds(kCompletedPause);
            // The match ends once: from the fade's callback when there is a fade screen, otherwise
            // directly.
            if (FadeScreenManager* fade = FadeScreenManager::Instance())
                fade->FadeIn(
                    []
                    {
                        if (GameManager* game = GameManager::Instance())
                            game->GameOver();
                    });
            else if (GameManager* game = GameManager::Instance())
                game->GameOver();
            co_return;
        }

        if (m_Area->offenseBlock)
            engine::Engine::Current().Destroy(*m_Area->offenseBlock);
        ShowWaveText(Text(&LanguageSchemeInGame::AreaSecured));
        // Cleared before the wait below, so that the entry into the previous area does not count
        // for the next one.
        isInOffensePosition = false;
        const int reward = ClearReward(m_Area->clearReward, m_Difficulty);
        if (auto* points = Points() ? Points() : PointSystem::Instance())
            points->SetPoints(points->Points() + reward);
        if (hud && Locale())
            hud->ShowPointInfo(fmt::format(fmt::runtime(Locale()->InGame.AreaClearReward), reward));

        while (!isInOffensePosition)
            co_await engine::Seconds(1);
        ShowWaveText(Text(&LanguageSchemeInGame::OffenseStart));
        co_await engine::Seconds(kEntryPause);
        // Checked before progressed rises, since StartArea uses it as an index: with three areas,
        // going on from index 2 would read past the end.
        if (progressed + 1 >= static_cast<int>(offenseGroup.size()))
            throw engine::Exception("Offense: the last area has a barrier.");
        // Both counters rise together and only after the entry. The last area returns earlier and
        // does not get here.
        progressed += 1;
        secured += 1;
    }
}

// Scales the area's own figures in place through the reference. That is sound only because
// progressed never falls back within the routine, so an area is scaled once; starting one twice
// would compound the factors.
void OffenseGameMode::StartArea()
{
    OffenseGroup& a = offenseGroup[static_cast<std::size_t>(progressed)];
    m_Area = &a;
    m_LastArea = !a.offenseBlock;
    // Half a percent per saved player level: level 20 gives 0.1, so a speed of 10 becomes 11.
    const float f = 0.005f * static_cast<float>(PlayerDataManager::SavedData().level);
    respawnDuration = a.respawnDuration;
    a.zombieSpeed += f * a.zombieSpeed;
    a.zombieMaxSpeed += f * a.zombieMaxSpeed;
    switch (m_Difficulty)
    {
    case Difficulty::Hardcore:
        a.zombieSpeed += 4;
        a.zombieMaxSpeed *= 1.1f;
        maxZombieSpawns = 40;
        break;
    case Difficulty::Insane:
        a.zombieSpeed += 4;
        a.zombieHP *= 1.25f;
        // Multiplied after the flat 4 is added, so the order matters: 11 becomes 15 and then 18.
        a.zombieSpeed *= 1.2f;
        a.zombieMaxSpeed *= 1.2f;
        maxZombieSpawns = 50;
        break;
    default:
        break;
    }
    respawnDuration = RespawnDuration(respawnDuration, m_Difficulty);
    m_Spawner->zombieHP = a.zombieHP;
    m_Spawner->zombieSpeed = a.zombieSpeed;
    m_Spawner->zombieMaxSpeed = a.zombieMaxSpeed;
    allKilled = false;
    zombiesToKill = a.zombiesToKill;
    zombiesSpawned = 0;
    zombiesKilled = 0;
    if (hud)
        hud->SetZombieCount(0, zombiesToKill);
    // Starts full, so the area's first pass comes after a single second and not after a whole
    // respawn duration.
    respawnTick = respawnDuration;
}

void OffenseGameMode::SpawnZombie(int& i)
{
    OffenseGroup& a = *m_Area;
    // Both counters rise before the choice below, so the first zombie is number 1. With a
    // mutantSpawnCount of 5, numbers 5, 10 and 15 are mutants; a count of 0 turns mutants off and
    // keeps the remainder from dividing by zero.
    zombiesCount += 1;
    zombiesSpawned += 1;

    Enemy* zombie = nullptr;
    int reward = 0;
    if (!a.mutantEnemySpawners.empty() && a.mutantSpawnCount > 0 && zombiesSpawned % a.mutantSpawnCount == 0)
    {
        // Over every mutant place but the last when there are two or more.
        const int count = static_cast<int>(a.mutantEnemySpawners.size());
        const int index = count > 1 ? engine::Random::Range(0, count - 1) : 0;
        zombie =
            m_Spawner
                ->SpawnRandomMutantZombieAtTransform(*a.mutantEnemySpawners[static_cast<std::size_t>(index)])
                .GetComponent<Enemy>();
        // A mutant uses no ordinary place. The caller adds 1 after the spawn, so index 2 goes to 1
        // and back to 2, and the next ordinary zombie still gets that place.
        i -= 1;
        const std::string className = zombie->TypeName();
        // Mutants take their kind's base health times the area's rate, not the zombieHP given to
        // the spawner.
        const float hp = MutantDefaultHP(zombie->Kind(), className) * a.mutantHPRate;
        Health* health = zombie->MainHealth();
        health->SetMaxValue(hp);
        health->SetValue(hp);
        reward = MutantReward(zombie->Kind(), progressed, className);
    }
    else
    {
        zombie = m_Spawner->SpawnRandomZombieAtTransform(*a.enemySpawners[static_cast<std::size_t>(i)])
                     .GetComponent<Enemy>();
        reward = a.killReward;
    }

    // Set at every spawn, because a pooled zombie still carries the reward of its previous life.
    SetKillReward(*zombie, reward);
    OnceDead(*zombie, [this](Enemy& dead) { HandleEnemyDead(dead); });
    ShowZombieCount();
}

// Counts the death for the match and for the area. Since spawning stops at the quota, reaching it
// here means that every zombie spawned for the area is dead. The flag only informs the routine,
// which does the clearing itself.
void OffenseGameMode::HandleEnemyDead(Enemy&)
{
    SetKilled(Killed() + 1);
    zombiesKilled += 1;
    zombiesCount -= 1;
    ShowZombieCount();
    if (zombiesKilled >= zombiesToKill)
        allKilled = true;
}
