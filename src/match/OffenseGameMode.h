#pragma once

#include "combatants/Enemy.h"
#include "match/GameModeBase.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"

#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

class EnemySpawner;
struct LanguageSchemeInGame;
class WaveHud;

/// One area of an Offense map, as the scene sets it. The mode changes its speeds and hit
/// points in place when the area starts.
struct OffenseGroup
{
    /// The barrier to the next area; none marks the last area.
    engine::Ref<engine::GameObject> offenseBlock;
    /// The area's plain spawn places, used in order, and its mutant places (empty: no mutants).
    std::vector<engine::Transform*> enemySpawners;
    std::vector<engine::Transform*> mutantEnemySpawners;
    int zombiesToKill = 20;
    float zombieHP = 100;
    float zombieSpeed = 2;
    float zombieMaxSpeed = 5;
    int killReward = 10;
    /// Ticks (seconds) between spawn passes.
    int respawnDuration = 15;
    int clearReward = 100;
    /// Every this-many-th spawn of the area is a mutant.
    int mutantSpawnCount = 30;
    /// Factor on the mutants' default hit points.
    float mutantHPRate = 1;
};

/// The entry trigger of an area after the first: the player walking in lets the next area
/// start. Its parent is the entry's marker, whose child "New Text" is the sign.
class OffenseEntry : public engine::Component
{
public:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine CoStart();
};

/// Clearing the map's areas one after another. Each area sends its own zombies; when all are
/// dead its barrier goes, the clear reward is paid, and the next area starts once the player
/// has walked into its entry. Clearing the area without a barrier completes the mission.
class OffenseGameMode : public GameModeBase
{
public:
    std::vector<OffenseGroup> offenseGroup;
    bool isInOffensePosition = false;
    /// Areas cleared and left behind.
    int secured = 0;
    /// Kept for the scene; the mission's end plays the audio manager's music instead.
    engine::AudioClipPtr completeSound;
    /// Index of the current area.
    int progressed = 0;
    int zombiesToKill = 0;
    int zombiesSpawned = 0;
    int zombiesKilled = 0;
    int zombiesCount = 0;
    int maxZombieSpawns = 25;
    int respawnDuration = 15;
    int respawnTick = 0;
    bool allKilled = false;
    /// The match display; set by the scene, it lives as long as the mode. Null: nothing shown.
    WaveHud* hud = nullptr;

    /// A mutant's reward before the difficulty raise in the area of index `progressed`; a
    /// kind that is no mutant raises "Invalid Mutant Zombie Type " with `className`.
    static int MutantReward(ZombieKind kind, int progressed, const std::string& className);
    /// An area's clear reward on `difficulty`.
    static int ClearReward(int clearReward, TessarokGame::Difficulty difficulty);
    /// An area's passes' interval on `difficulty`, from the area's own.
    static int RespawnDuration(int areaDuration, TessarokGame::Difficulty difficulty);

    engine::Routine CoManageGame() override;
    void HandleEnemyDead(Enemy& zombie);

private:
    void StartArea();
    void SpawnZombie(int& i);
    void ShowWaveText(const std::string& text);
    void ShowZombieCount();
    std::string Text(std::string LanguageSchemeInGame::*text) const;

    EnemySpawner* m_Spawner = nullptr;
    OffenseGroup* m_Area = nullptr;
    /// Whether the current area had no barrier when it started: the last one.
    bool m_LastArea = false;
    TessarokGame::Difficulty m_Difficulty = TessarokGame::Difficulty::Standard;
};
