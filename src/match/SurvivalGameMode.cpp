/*
 * Runs the endless wave loop as one coroutine that shares its counters with the death callback.
 * Each wave resets the counters, then spawns zombies in timed passes until the callback has
 * counted as many deaths as the wave has zombies. The loop then pays the bonus, raises the
 * spawner's values for the next wave and starts over. The difficulty is applied once, after the
 * preparing time and before the first wave, because it adds to and multiplies values already set.
 */
#include "match/SurvivalGameMode.h"

#include "combatants/Health.h"
#include "foundation/GameSettings.h"
#include "foundation/GlobalData.h"
#include "foundation/LanguageScheme.h"
#include "match/EnemySpawner.h"
#include "match/PointSystem.h"
#include "match/WaveHud.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "profile/PlayerDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

using TessarokGame::Difficulty;

namespace
{
/// Seconds between the cleared-wave text and the next wave's announcement, and from that
/// announcement to the wave.
constexpr double kClearedPause = 5;
constexpr double kAnnouncePause = 10;
} // namespace

// Wave 1 has 5, 10 or 15 zombies from the easiest difficulty to Insane, and wave 10 has 23, 37 or
// 51.
int SurvivalGameMode::WaveSize(int wave, Difficulty difficulty)
{
    switch (difficulty)
    {
    case Difficulty::Hardcore:
        return 3 * wave + 7;
    case Difficulty::Insane:
        return 4 * wave + 11;
    default:
        return 2 * wave + 3;
    }
}

// The Insane part is cut to a whole number before it is added: wave 5 gives p = 15, then 15 + 22 =
// 37, against 30 on Hardcore and 15 otherwise.
int SurvivalGameMode::WaveBonus(int wave, Difficulty difficulty)
{
    int p = 3 * wave;
    switch (difficulty)
    {
    case Difficulty::Hardcore:
        return p + p;
    case Difficulty::Insane:
        return p + static_cast<int>(static_cast<float>(p) * 1.5f);
    default:
        return p;
    }
}

// Grows in a straight line by 5% of the default per wave after the fifth: a default of 100 is 100
// in wave 5 and 150 in wave 15. Before wave 5 the result would fall below the default, but
// SpawnZombie asks only from wave 5 on.
float SurvivalGameMode::MutantHP(ZombieKind kind, int wave, const std::string& className)
{
    const float h = MutantDefaultHP(kind, className);
    return h + h * static_cast<float>(wave - 5) * 0.05f;
}

// Fractions are dropped by the casts: a Hunter in wave 10 is worth 45 + 5.75, paid as 50.
int SurvivalGameMode::MutantReward(ZombieKind kind, int wave, const std::string& className)
{
    const double past = wave - 5;
    switch (kind)
    {
    case ZombieKind::Brute:
        return 2 * wave + 90;
    case ZombieKind::Bomber:
        return static_cast<int>(75 + 1.5 * past);
    case ZombieKind::Swat:
        return static_cast<int>(30 + 1.5 * past);
    case ZombieKind::Hunter:
        return static_cast<int>(45 + 1.15 * past);
    case ZombieKind::Commando:
        return static_cast<int>(70 + 1.15 * past);
    default:
        throw engine::Exception("Invalid Mutant Zombie Type " + className);
    }
}

std::string SurvivalGameMode::Format(std::string LanguageSchemeInGame::*text, int a, int b) const
{
    // Without a language the mode still runs; it only has nothing to say.
    if (!Locale())
        return {};
    // Both numbers are always passed; fmt ignores arguments the text has no placeholder for, so
    // texts with one number work too.
    return fmt::format(fmt::runtime(Locale()->InGame.*text), a, b);
}

void SurvivalGameMode::ShowWaveText(const std::string& text)
{
    if (hud)
        hud->SetWaveText(text);
}

void SurvivalGameMode::ShowZombieCount()
{
    // The second number is how many zombies of this wave are still to come.
    if (hud)
        hud->SetZombieCount(zombiesCount, zombiesToSpawn - zombiesSpawned);
}

engine::Routine SurvivalGameMode::CoManageGame()
{
    ShowWaveText(Format(&LanguageSchemeInGame::IncomingWave, 1));
    if (hud)
        hud->SetWaveTextBlink();
    m_Spawner = EnemySpawner::Instance();
    if (!m_Spawner)
        throw engine::Exception("Survival needs the scene's EnemySpawner.");
    co_await engine::Seconds(preparingTime);
    // Must run once and before StartWave: the wave size depends on the difficulty read here, and a
    // second call would add spawners again and, on Insane, multiply the spawner's values again.
    SetGrowth();

    for (;;)
    {
        StartWave();
        while (!hasWaveCompleted)
        {
            // StartWave sets the tick to the full duration, so the first pass comes after one
            // second. Later passes start from 0 and wait respawnDuration seconds, counted from the
            // end of the pass before.
            respawnTick += 1;
            co_await engine::Seconds(1);
            if (respawnTick < respawnDuration)
                continue;
            respawnTick = 0;
            // The limits are tested again after each short wait, because a zombie killed meanwhile
            // frees a place under maxZombieSpawns.
            for (int i = 0; i < activeSpawners && !hasWaveCompleted && zombiesCount < maxZombieSpawns &&
                            zombiesSpawned < zombiesToSpawn;
                 ++i)
            {
                SpawnZombie();
                co_await engine::Seconds(engine::Random::Range(0.1f, 0.25f));
            }
        }

        const int w = m_Waves;
        const int bonus = WaveBonus(w, m_Difficulty);
        ShowWaveText(Format(&LanguageSchemeInGame::WaveCompleted, w, bonus));
        // The mode's own point system comes first, then the global one; with neither, no bonus is
        // paid.
        if (auto* points = Points() ? Points() : PointSystem::Instance())
            points->SetPoints(points->Points() + bonus);
        co_await engine::Seconds(kClearedPause);

        ShowWaveText(Format(&LanguageSchemeInGame::IncomingWave, w + 1));
        if (hud)
            hud->SetWaveTextBlink();
        RaiseSpawnerValues();
        // Shortens the gap after every even wave down to 5 seconds: a start of 10 reaches 5 after
        // wave 10, a start of 12 after wave 14.
        if (w % 2 == 0)
            respawnDuration = std::max(5, respawnDuration - 1);
        if (w % 4 == 0)
        {
            // Passes never grow beyond the number of spawn points: with four points, 3 becomes 4
            // after wave 4 and stays there.
            activeSpawners += 1;
            const int points = static_cast<int>(m_Spawner->SpawnPoints().size());
            if (activeSpawners > points)
                activeSpawners = points;
            // A second raise on top of the one above, so every fourth wave adds twice the usual
            // health and speed.
            RaiseSpawnerValues();
        }
        co_await engine::Seconds(kAnnouncePause);
    }
}

void SurvivalGameMode::SetGrowth()
{
    m_Difficulty = GlobalData::Difficulty;
    const float level = static_cast<float>(PlayerDataManager::SavedData().level);
    // The speed step grows with the player's saved level by 0.5% of 0.125 per level: 0.125 at
    // level 0, 0.15 at level 40, which Hardcore doubles to 0.3 and Insane triples to 0.45.
    const float b = 0.125f + 0.125f * 0.005f * level;
    switch (m_Difficulty)
    {
    case Difficulty::Hardcore:
        m_HPPerWave = 5;
        m_SpeedPerWave = 2 * b;
        m_BaseKillReward = 12;
        maxZombieSpawns = 30;
        respawnDuration = 10;
        m_Spawner->zombieSpeed = 4;
        activeSpawners += 1;
        break;
    case Difficulty::Insane:
        m_HPPerWave = 7.5f;
        m_SpeedPerWave = 3 * b;
        m_BaseKillReward = 15;
        maxZombieSpawns = 30;
        respawnDuration = 10;
        m_Spawner->zombieSpeed = 4;
        m_Spawner->zombieHP *= 1.25f;
        m_Spawner->zombieMaxSpeed *= 1.25f;
        activeSpawners += 2;
        break;
    // The pass size, spawn limit, pass interval and spawner values stay as they were set.
    default:
        m_HPPerWave = 2.5f;
        m_SpeedPerWave = b;
        m_BaseKillReward = 10;
        break;
    }
}

// Sets everything the inner loop of CoManageGame tests; if hasWaveCompleted stayed true from the
// last wave, that loop would be skipped and the bonus paid at once.
void SurvivalGameMode::StartWave()
{
    if (hud)
        hud->StopWaveTextBlink();
    m_Waves += 1;
    ShowWaveText(Format(&LanguageSchemeInGame::Wave, m_Waves));
    zombiesSpawned = 0;
    zombiesKilled = 0;
    zombiesCount = 0;
    zombiesToSpawn = WaveSize(m_Waves, m_Difficulty);
    hasWaveCompleted = false;
    respawnTick = respawnDuration;
}

void SurvivalGameMode::RaiseSpawnerValues()
{
    // Both speeds rise by the same step, so the distance between them is kept.
    m_Spawner->zombieHP += m_HPPerWave;
    m_Spawner->zombieSpeed += m_SpeedPerWave;
    m_Spawner->zombieMaxSpeed += m_SpeedPerWave;
}

void SurvivalGameMode::SpawnZombie()
{
    const int w = m_Waves;
    zombiesSpawned += 1;
    zombiesCount += 1;

    bool mutant = false;
    if (w >= 5)
    {
        const int offset = m_Difficulty == Difficulty::Insane     ? 7
                           : m_Difficulty == Difficulty::Hardcore ? 8
                                                                  : 9;
        // Sets the range of the draw, where a smaller one makes a 0, and so a mutant, likelier.
        // With offset 9, wave 5 gives min(7, 9) = 7 and wave 9 gives 5; Insane gives 3 in wave 9.
        // The cycle repeats every five waves and never goes below 3.
        const int c = std::min(7, offset - w % 5);
        mutant = engine::Random::Range(0, c) == 0;
    }

    Enemy* zombie = nullptr;
    int reward = 0;
    if (mutant)
    {
        zombie = m_Spawner->SpawnRandomMutantZombieAtRandomPosition().GetComponent<Enemy>();
        const std::string className = zombie->TypeName();
        const float hp = MutantHP(zombie->Kind(), w, className);
        Health* health = zombie->MainHealth();
        // Maximum and current value are both set, so the mutant starts with full health for its
        // wave.
        health->SetMaxValue(hp);
        health->SetValue(hp);
        reward = MutantReward(zombie->Kind(), w, className);
    }
    else
    {
        zombie = m_Spawner->SpawnRandomZombieAtRandomPosition().GetComponent<Enemy>();
        // Wave 1 pays exactly the base reward, and each later wave one point more: with a base of
        // 10, wave 5 pays 14.
        reward = w + m_BaseKillReward - 1;
    }

    SetKillReward(*zombie, reward);
    // The wave depends on this callback: a zombie whose death is not reported keeps zombiesKilled
    // below zombiesToSpawn, and the wave never ends.
    OnceDead(*zombie, [this](Enemy& dead) { HandleEnemyDead(dead); });
    ShowZombieCount();
}

void SurvivalGameMode::HandleEnemyDead(Enemy&)
{
    SetKilled(Killed() + 1);
    zombiesKilled += 1;
    zombiesCount -= 1;
    ShowZombieCount();
    // An exact match is enough, since the passes stop at zombiesToSpawn and deaths are counted one
    // by one. The loop sees the flag at its next test, up to a second later.
    if (zombiesKilled == zombiesToSpawn)
        hasWaveCompleted = true;
}
