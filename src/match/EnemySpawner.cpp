/*
 * Supplies the match with zombies drawn from named pools. The spawn calls all narrow down to
 * SpawnFrom, which picks a pool name, takes a copy at the given place and passes it to
 * UpdateValuesAndCount for its health, target, damage and speed. That step also hooks the zombie's
 * death and appends it to the live list, and the death handler takes both back. The index and
 * random-position calls need the point lists that OnStart gathers from the scene.
 */
#include "match/EnemySpawner.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "foundation/DependencyController.h"
#include "foundation/PoolManager.h"
#include "match/SpawnPoint.h"
#include "platform/core/Engine.h"
#include "platform/core/Errors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <algorithm>
#include <memory>

// A reference, so it empties by itself when the scene that held the spawner is unloaded.
engine::Ref<EnemySpawner> EnemySpawner::m_Instance;

const std::array<const char*, 8> EnemySpawner::m_ZombieNames = {"Zombie1", "Zombie2", "Zombie3", "Zombie4",
                                                                "Zombie5", "Zombie6", "Zombie7", "Zombie8"};
const std::array<const char*, 5> EnemySpawner::m_MutantZombieNames = {"Bomber", "Brute", "Hunter", "SWAT",
                                                                      "Commando"};

void EnemySpawner::OnCreate()
{
    m_Instance = this;
}

void EnemySpawner::OnStart()
{
    auto points = engine::Engine::Current().FindObjectsOfType<SpawnPoint>();
    if (points.empty())
        engine::Log::Warning("No SpawnPoint found!");
    // Points of another spawn type are left out of both lists. An index passed to the spawn calls
    // counts within one list, not over all points of the scene.
    for (SpawnPoint* point : points)
    {
        if (point->spawnType == SpawnType::Normal)
            m_SpawnPoints.push_back(&point->GetTransform());
        else if (point->spawnType == SpawnType::Mutant)
            m_MutantSpawnPoints.push_back(&point->GetTransform());
    }
    // Reported only once the lists are filled, so code that waits for this class, as
    // GameManager::CoStart does, can spawn by index right away.
    DependencyController::SetLoaded(kClassName, DependencyType::Local);
}

engine::GameObject& EnemySpawner::SpawnFrom(const char* const* names, int count,
                                            const engine::Transform& spawnPos)
{
    // The upper bound is exclusive: with the eight plain names the draw gives 0 to 7.
    const char* name = names[engine::Random::Range(0, count)];
    PoolManager* pools = PoolManager::Instance();
    if (!pools)
        throw engine::Exception(std::string("Can't find PoolGroup named ") + name);
    engine::GameObject& copy = pools->Get(name, spawnPos.Position(), spawnPos.Rotation());
    auto* zombie = copy.GetComponent<Enemy>();
    if (!zombie)
        throw engine::Exception(std::string("The copy of pool ") + name + " has no Enemy component.");
    UpdateValuesAndCount(*zombie);
    return copy;
}

engine::GameObject& EnemySpawner::SpawnRandomZombieAtTransform(const engine::Transform& spawnPos)
{
    return SpawnFrom(m_ZombieNames.data(), static_cast<int>(m_ZombieNames.size()), spawnPos);
}

engine::GameObject& EnemySpawner::SpawnRandomMutantZombieAtTransform(const engine::Transform& spawnPos)
{
    return SpawnFrom(m_MutantZombieNames.data(), static_cast<int>(m_MutantZombieNames.size()), spawnPos);
}

engine::Transform& EnemySpawner::At(const std::vector<engine::Transform*>& points, int index,
                                    const char* list)
{
    // An empty list accepts no index, not even 0.
    if (index < 0 || static_cast<std::size_t>(index) >= points.size())
        throw engine::ArgumentOutOfRange(
            fmt::format("Index {} is outside the {} spawn points ({}).", index, list, points.size()));
    return *points[static_cast<std::size_t>(index)];
}

engine::GameObject& EnemySpawner::SpawnRandomZombie(int positionIdx)
{
    return SpawnRandomZombieAtTransform(At(m_SpawnPoints, positionIdx, "Normal"));
}

engine::GameObject& EnemySpawner::SpawnRandomMutantZombie(int positionIdx)
{
    return SpawnRandomMutantZombieAtTransform(At(m_MutantSpawnPoints, positionIdx, "Mutant"));
}

engine::GameObject& EnemySpawner::SpawnRandomZombieAtRandomPosition()
{
    return SpawnRandomZombie(engine::Random::Range(0, static_cast<int>(m_SpawnPoints.size())));
}

engine::GameObject& EnemySpawner::SpawnRandomMutantZombieAtRandomPosition()
{
    return SpawnRandomMutantZombie(engine::Random::Range(0, static_cast<int>(m_MutantSpawnPoints.size())));
}

// Requires a Health on the zombie and throws before changing anything if there is none. The
// listener's id sits behind a shared pointer because the lambda is built before AddListener
// returns the id; the lambda's copy of the pointer sees the value written afterwards.
void EnemySpawner::UpdateValuesAndCount(Enemy& zombie)
{
    Health* health = zombie.MainHealth();
    if (!health)
        throw engine::Exception("The zombie " + zombie.Owner().Name() + " has no root Health.");
    // A pooled copy may have died in an earlier use, so maximum, value and dead flag are all set
    // afresh.
    health->SetMaxValue(zombieHP);
    health->SetValue(zombieHP);
    health->isDead = false;
    zombie.SetTarget(player.Get());
    zombie.damage = zombieDamage;
    zombie.speed = zombieSpeed;
    zombie.maxSpeed = zombieMaxSpeed;
    // The listener removes itself, so it has to know its own id.
    auto id = std::make_shared<engine::ListenerId>(0);
    *id = zombie.OnDead().AddListener(*this, [this, id](Enemy& dead) { HandleZombieDead(dead, *id); });
    // Comes after speed and maxSpeed are assigned, so that it works from the new values.
    zombie.UpdateSpeed();
    zombies.emplace_back(zombie);
}

// The copy can be handed out again, and each spawn adds a listener; without the removal they would
// pile up on the same zombie.
void EnemySpawner::HandleZombieDead(Enemy& zombie, engine::ListenerId listener)
{
    zombie.OnDead().RemoveListener(listener);
    Forget(zombie);
}

void EnemySpawner::Forget(const Enemy& zombie)
{
    // Matches by object address. A zombie that is not listed changes nothing, and erasing keeps
    // the others in spawn order.
    auto it = std::find_if(zombies.begin(), zombies.end(), [&](const auto& z) { return z.Get() == &zombie; });
    if (it != zombies.end())
        zombies.erase(it);
}
