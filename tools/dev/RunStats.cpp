#include "RunStats.h"

#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "match/GameModeBase.h"
#include "match/PointSystem.h"
#include "match/SurvivalGameMode.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <string>

void RunStats::Sample(double inScene)
{
    // Scene order, never pointer order: the same run visits the zombies the same way.
    auto zombies = engine::Engine::Current().FindObjectsOfType<Enemy>();
    for (Enemy* zombie : zombies)
    {
        Health* health = zombie->MainHealth();
        bool alive = health && !health->isDead;
        auto [entry, added] = m_Alive.try_emplace(zombie, Seen{engine::Ref<Enemy>(zombie), alive});
        if (!added && entry->second.alive && !alive)
            ++m_Kills;
        entry->second = Seen{engine::Ref<Enemy>(zombie), alive};
    }
    // A zombie taken back by its pool is inactive and not listed: it comes back alive. One
    // whose scene was left is forgotten (its address may be reused).
    for (auto it = m_Alive.begin(); it != m_Alive.end();)
    {
        Enemy* zombie = it->second.zombie.Get();
        if (!zombie)
        {
            it = m_Alive.erase(it);
            continue;
        }
        if (!zombie->Owner().ActiveInHierarchy())
            it->second.alive = false;
        ++it;
    }
    if (auto* survival = dynamic_cast<SurvivalGameMode*>(GameModeBase::Instance()))
        m_Wave = survival->Waves();
    SampleShopping();
    SampleReload();

    if (inScene * 2 < m_NextHashAt)
        return;
    ++m_NextHashAt;
    if (Player* player = Player::Instance())
    {
        glm::vec3 at = player->GetTransform().Position();
        Mix(at.x), Mix(at.y), Mix(at.z);
        if (Health* health = player->GetHealth())
            Mix(health->Value());
    }
    if (PointSystem* points = PointSystem::Instance())
        Mix(points->Points());
    for (Enemy* zombie : zombies)
    {
        glm::vec3 at = zombie->GetTransform().Position();
        Mix(at.x), Mix(at.z);
        if (Health* health = zombie->MainHealth())
            Mix(health->Value());
    }
}

void RunStats::SampleShopping()
{
    WeaponManager* weapons = WeaponManager::Instance();
    PointSystem* points = PointSystem::Instance();
    if (!weapons || !points || !weapons->Initialized())
        return;
    for (const WeaponBase* gun : {weapons->PrimaryWeaponBase(), weapons->SecondaryWeaponBase()})
        if (gun)
            m_Guns.emplace(gun->WeaponName());
    if (m_StartingGuns < 0)
        m_StartingGuns = static_cast<int>(m_Guns.size());
    const WeaponBase* inHand = weapons->CurrentWeaponBase();
    const std::string gun = inHand ? std::string(inHand->WeaponName()) : std::string();
    const int rounds = inHand ? inHand->bulletsLeft + inHand->bulletsInClip : 0;
    // Pickups add rounds for nothing and a purchase of a gun changes the gun in hand: rounds
    // gained on the same gun as points go is the crate.
    if (gun == m_LastGun && m_LastPoints >= 0 && points->Points() < m_LastPoints && rounds > m_LastRounds)
        ++m_AmmoBought;
    m_LastGun = gun;
    m_LastPoints = points->Points();
    m_LastRounds = rounds;
}

void RunStats::SampleReload()
{
    WeaponManager* weapons = WeaponManager::Instance();
    const WeaponBase* gun = weapons && weapons->Initialized() ? weapons->CurrentWeaponBase() : nullptr;
    const bool reloading = gun && gun->isReloading;
    // Game time, which stands still while the game is paused; it starts again with the engine.
    const double now = engine::Time::GameTime();
    if (gun != m_ReloadingGun || !reloading || now < m_ReloadSince)
    {
        // A reload that ended in hand is counted; one given up by a change of weapon is not.
        if (m_ReloadingGun && gun == m_ReloadingGun && !reloading && !m_ReloadCounted)
            ++m_Reloads;
        m_ReloadingGun = reloading ? gun : nullptr;
        m_ReloadSince = now;
        m_ReloadCounted = false;
        return;
    }
    if (!m_ReloadCounted && now - m_ReloadSince >= kStuckReloadSeconds)
    {
        ++m_StuckReloads;
        m_ReloadCounted = true;
        std::cerr << fmt::format("tessarok-dev: the reload of {} in {} has gone on for {} game seconds\n",
                                 gun->WeaponName(), engine::Engine::Current().ActiveScene().Name(),
                                 kStuckReloadSeconds);
    }
}

void RunStats::Mix(double value)
{
    // Millimetres and thousandths: the same run gives the same digits.
    auto quantised = static_cast<std::int64_t>(std::llround(value * 1000));
    for (int i = 0; i < 8; ++i)
    {
        m_Hash ^= static_cast<std::uint64_t>(quantised >> (8 * i)) & 0xFF;
        m_Hash *= 1099511628211ull;
    }
}

void RunStats::TopUpPlayer()
{
    Player* player = Player::Instance();
    Health* health = player ? player->GetHealth() : nullptr;
    if (!health || health->isDead)
        return;
    // A blow bigger than the whole bar (a bomber on Insane) would kill between two frames: each
    // hit is also made good as it lands, before the death check.
    static engine::Ref<Health> guarded;
    if (guarded.Get() != health)
    {
        guarded = health;
        health->OnHit().AddListener(*health,
                                    [](Health& hit, DamageType, float) { hit.SetValue(hit.MaxValue()); });
    }
    if (health->Value() < health->MaxValue())
        health->SetValue(health->MaxValue());
}

namespace
{
/// A memory figure of /proc/self/status ("VmHWM:", "VmRSS:") in megabytes.
double StatusMb(const std::string& wanted)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key)
    {
        if (key == wanted)
        {
            double kb = 0;
            status >> kb;
            return kb / 1024;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}
} // namespace

double RunStats::PeakRssMb()
{
    return StatusMb("VmHWM:");
}

double RunStats::RssMb()
{
    return StatusMb("VmRSS:");
}

Census Census::Take()
{
    return Census{RunStats::RssMb(), engine::Object::LiveCount(), engine::ListenerTally::LiveCount()};
}

std::string Census::Json(double gameSeconds, const std::string& scene) const
{
    return fmt::format("{{\"at\": {:.1f}, \"scene\": \"{}\", \"rss_mb\": {:.1f}, \"objects\": {}, "
                       "\"listeners\": {}}}",
                       gameSeconds, scene, rssMb, objects, listeners);
}
