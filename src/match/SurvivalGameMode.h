#pragma once

#include "combatants/Enemy.h"
#include "match/GameModeBase.h"

class EnemySpawner;
struct LanguageSchemeInGame;
class WaveHud;

/// The endless mode: after the preparing time, numbered waves of 2w + 3 zombies (3w + 7 on
/// Hardcore, 4w + 11 on Insane), spawned in passes of `activeSpawners` at most, with at most
/// `maxZombieSpawns` alive at once; mutants from wave 5. A cleared wave pays 3w points (more
/// on the harder difficulties), and before the next one the zombies grow tougher and faster,
/// the passes come closer and, every fourth wave, one more zombie comes per pass. It ends only
/// with the player's death.
class SurvivalGameMode : public GameModeBase
{
public:
    int zombiesSpawned = 0;
    int zombiesKilled = 0;
    int zombiesCount = 0;
    int zombiesToSpawn = 10;
    int maxZombieSpawns = 20;
    /// Ticks (seconds) between spawn passes.
    int respawnDuration = 12;
    int respawnTick = 0;
    bool hasWaveCompleted = false;
    /// Zombies spawned per pass at most.
    int activeSpawners = 3;
    /// The match display; set by the scene, it lives as long as the mode. Null: nothing shown.
    WaveHud* hud = nullptr;

    /// The current wave, from 1; 0 while the first wave is being prepared.
    int Waves() const { return m_Waves; }

    engine::Routine CoManageGame() override;
    void HandleEnemyDead(Enemy& zombie);

    /// A mutant's hit points and reward (before the difficulty raise) in wave `wave`; a kind
    /// that is no mutant raises "Invalid Mutant Zombie Type " with `className`.
    static float MutantHP(ZombieKind kind, int wave, const std::string& className);
    static int MutantReward(ZombieKind kind, int wave, const std::string& className);
    /// Zombies in wave `wave`, and the bonus for clearing it, on the match's difficulty.
    static int WaveSize(int wave, TessarokGame::Difficulty difficulty);
    static int WaveBonus(int wave, TessarokGame::Difficulty difficulty);

protected:
    int m_Waves = 0;

private:
    void SetGrowth();
    void StartWave();
    void SpawnZombie();
    void RaiseSpawnerValues();
    void ShowWaveText(const std::string& text);
    void ShowZombieCount();
    std::string Format(std::string LanguageSchemeInGame::*text, int a, int b = 0) const;

    EnemySpawner* m_Spawner = nullptr;
    float m_HPPerWave = 2.5f;
    float m_SpeedPerWave = 0.125f;
    int m_BaseKillReward = 10;
    TessarokGame::Difficulty m_Difficulty = TessarokGame::Difficulty::Standard;
};
