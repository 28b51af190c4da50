#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine
{
class GameObject;
class Transform;
} // namespace engine

class Enemy;

/// Takes zombies from the named zombie pools, places them at the scene's spawn points, gives
/// each the current zombie values and the player as target, and keeps the list of the live
/// zombies it handed out (turrets and claymores aim at them). The game modes raise the current
/// values during a match; every later spawn gets the raised values.
class EnemySpawner : public engine::Component
{
public:
    static constexpr const char* kClassName = "EnemySpawner";
    static EnemySpawner* Instance() { return m_Instance.Get(); }

    static const std::array<const char*, 8> m_ZombieNames;
    static const std::array<const char*, 5> m_MutantZombieNames;

    float zombieHP = 100;
    float zombieDamage = 15;
    float zombieSpeed = 2;
    float zombieMaxSpeed = 5;
    /// The live zombies handed out, in spawn order. A zombie leaves at its death.
    std::vector<engine::Ref<Enemy>> zombies;

    /// The player's object, that every spawned zombie chases. The match scene wires it in
    /// from the player's body; unset, zombies come without a target and stand.
    engine::Ref<engine::GameObject> player;

    /// Copies of the Normal and Mutant spawn places. The transforms belong to spawn points of
    /// this scene and live as long as it does.
    std::vector<engine::Transform*> SpawnPoints() const { return m_SpawnPoints; }
    std::vector<engine::Transform*> MutantSpawnPoints() const { return m_MutantSpawnPoints; }

    /// A random plain zombie, or mutant, at the transform's position and rotation.
    engine::GameObject& SpawnRandomZombieAtTransform(const engine::Transform& spawnPos);
    engine::GameObject& SpawnRandomMutantZombieAtTransform(const engine::Transform& spawnPos);
    /// At the spawn point of that index in its list; outside it: `ArgumentOutOfRange`.
    engine::GameObject& SpawnRandomZombie(int positionIdx);
    engine::GameObject& SpawnRandomMutantZombie(int positionIdx);
    engine::GameObject& SpawnRandomZombieAtRandomPosition();
    engine::GameObject& SpawnRandomMutantZombieAtRandomPosition();

    /// Drops a zombie from the live list without a death (one handed back to its pool alive).
    void Forget(const Enemy& zombie);

    void OnCreate() override;
    void OnStart() override;

private:
    engine::GameObject& SpawnFrom(const char* const* names, int count, const engine::Transform& spawnPos);
    static engine::Transform& At(const std::vector<engine::Transform*>& points, int index, const char* list);
    void UpdateValuesAndCount(Enemy& zombie);
    void HandleZombieDead(Enemy& zombie, engine::ListenerId listener);

    static engine::Ref<EnemySpawner> m_Instance;
    std::vector<engine::Transform*> m_SpawnPoints;
    std::vector<engine::Transform*> m_MutantSpawnPoints;
};
