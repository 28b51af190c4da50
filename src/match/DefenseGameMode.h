#pragma once

#include "combatants/Enemy.h"
#include "foundation/Callbacks.h"
#include "match/GameModeBase.h"
#include "platform/audio/AudioClip.h"

#include <string>
#include <vector>

class EnemySpawner;
struct LanguageSchemeInGame;
class WaveHud;

/// Writes `text` on the sign of a mode prop: the child "New Text" of the trigger's parent.
void WriteParentSign(engine::Transform& trigger, const std::string& text);

/// An entry area's trigger volume: the first zombie to reach it breaches the area. Lies on a
/// child of the area's object, whose child "New Text" is the area's sign.
class DefenseEntry : public engine::Component
{
public:
    /// Set by the mode before the match starts.
    TessarokGame::Callbacks::VoidCallback OnBreached;

    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine CoStart();
};

/// Holding the scene's entry areas against a fixed number of zombies. They come in passes
/// over the Normal spawn points; every thirtieth is a mutant, and every twentieth spawn makes
/// the rest tougher and the passes closer. A zombie that reaches an area breaches it; the last
/// breach kills the player. The kill target completes the mission.
class DefenseGameMode : public GameModeBase
{
public:
    /// Areas still standing: the number of areas at start, one less per breach but the last.
    int defended = 0;
    int zombiesToKill = 600;
    engine::AudioClipPtr breachedSound;
    /// Kept for the scene; the mission's end plays the audio manager's music instead.
    engine::AudioClipPtr completeSound;
    /// Found at start; an entry breached is gone, and its reference empty.
    std::vector<engine::Ref<DefenseEntry>> defenseEntries;
    int defendAreas = 0;
    int breached = 0;
    int totalSpawned = 0;
    int zombiesKilled = 0;
    int currentZombies = 0;
    int maxZombieSpawns = 25;
    /// Ticks (seconds) between spawn passes.
    int respawnDuration = 16;
    int zombiesUpgraded = 0;
    int zombieUpgradeCount = 0;
    int zombieUpgradeNumber = 20;
    /// The match display; set by the scene, it lives as long as the mode. Null: nothing shown.
    WaveHud* hud = nullptr;

    /// A mutant's hit points here: half its type's default; a kind that is no mutant raises
    /// "Invalid Mutant Zombie Type " with `className`.
    static float MutantHP(ZombieKind kind, const std::string& className);
    /// A mutant's reward before the difficulty raise, after `upgrades` upgrades.
    static int MutantReward(ZombieKind kind, int upgrades, const std::string& className);

    void BeforeStart() override;
    engine::Routine CoManageGame() override;
    void OnBreached();
    void UpdateWaveText();
    void HandleEnemyDead(Enemy& zombie);

private:
    void SetGrowth();
    void SpawnZombie(int& i);
    void Upgrade();
    void ShowWaveText(const std::string& text);
    void ShowZombieCount();
    void CompleteMission();
    std::string Text(std::string LanguageSchemeInGame::*text) const;

    EnemySpawner* m_Spawner = nullptr;
    float m_HPPerUpgrade = 2.5f;
    float m_SpeedPerUpgrade = 0.125f;
    int m_BaseKillReward = 10;
    TessarokGame::Difficulty m_Difficulty = TessarokGame::Difficulty::Standard;
};
