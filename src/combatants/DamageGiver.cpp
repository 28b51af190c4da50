/*
 * Works out explosion damage and hands it to the target's health, then compares the health before
 * and after to see whether the call killed a zombie. Area damage is scaled by distance and reduced
 * for the player, while a direct hit goes in whole; the damage boost is applied to both. Each call
 * ends by marking the hit on the crosshair.
 */
#include "combatants/DamageGiver.h"

#include "combatants/BoostManager.h"
#include "combatants/Enemy.h"
#include "combatants/Health.h"
#include "combatants/Player.h"
#include "foundation/GameSettings.h"
#include "match/CrosshairController.h"
#include "platform/core/GameObject.h"
#include "profile/PlayerDataManager.h"
#include "weapons/WeaponBase.h"
#include "weapons/WeaponManager.h"

#include <algorithm>

namespace TessarokGame
{
namespace
{
// The share that remains: 100 becomes 80.
constexpr float kBlastProtection = 0.8f;
constexpr float kKillerInstinctTime = 5;

float DamageBoost()
{
    // Without a manager the boost is 0, which leaves the damage as it is.
    const BoostManager* boosts = BoostManager::Instance();
    return boosts ? boosts->DamageBoost() : 0;
}

bool IsPlayer(const Health& health)
{
    const Player* player = Player::Instance();
    // Compares addresses, so only the very health object that the player reports is a match.
    return player && player->GetHealth() == &health;
}

/// The zombie that the target belongs to, which the Shockwave skill slows for longer.
Enemy* ZombieOf(Health& health)
{
    Enemy* zombie = health.Owner().GetComponentInParent<Enemy>();
    if (zombie)
        zombie->additionalSlowDownSpeed =
            static_cast<float>(PlayerDataManager::SavedData().GetActiveSkillGroup().Shockwave) *
            GameSettings::Skills::Demolition::Shockwave * 0.01f;
    return zombie;
}

void MarkHit()
{
    CrosshairController* crosshair = CrosshairController::Instance();
    if (!crosshair)
        return;
    crosshair->MarkHit();
    const WeaponManager* weapons = WeaponManager::Instance();
    // The scope mark is added only while the weapon in hand is aimed.
    const WeaponBase* inHand = weapons ? weapons->CurrentWeaponBase() : nullptr;
    if (inHand && inHand->IsAimed())
        crosshair->MarkScopeHit();
}
} // namespace

float DamageGiver::Falloff(float distance, float radius)
{
    // With radius 5, distance 1 gives 1, distance 3 gives 0.6 and distance 6 gives 0. The clamp
    // cuts the 1.2 at the centre to 1 and keeps far targets from negative damage. The radius must
    // be above zero.
    return std::clamp(1 - distance / radius + 0.2f, 0.0f, 1.0f);
}

void DamageGiver::GiveExplosionDamage(const glm::vec3& position, Health& targetHealth, float damage,
                                      float radius)
{
    SkillGroup& skills = PlayerDataManager::SavedData().GetActiveSkillGroup();
    const float d = glm::distance(position, targetHealth.Owner().GetTransform().Position());
    float amount = Falloff(d, radius) * damage;
    if (IsPlayer(targetHealth))
    {
        amount *= kBlastProtection;
        // Works on what the protection left: 100 is 80 by now, and a total of 25 percent would
        // make it 60.
        amount -= amount * static_cast<float>(skills.FlakJacket) *
                  GameSettings::Skills::Demolition::FlakJacket * 0.01f;
    }
    // Called before the damage because it also sets the zombie's slow-down value.
    const Enemy* zombie = ZombieOf(targetHealth);

    const float before = targetHealth.Value();
    // The boost comes last and also applies when the player is the target.
    targetHealth.TakeDamage(amount + amount * DamageBoost(), DamageType::Explosives);
    if (zombie && before > 0 && targetHealth.Value() <= 0)
    {
        ++PlayerDataManager::SavedData().killsExplosive;
        // Every kill uses the same id, so a further kill restarts the 5 seconds instead of
        // stacking.
        if (skills.KillerInstinct > 0)
            if (BoostManager* boosts = BoostManager::Instance())
                boosts->GiveUniqueDamageBoost(static_cast<float>(skills.KillerInstinct) *
                                                  GameSettings::Skills::Combat::KillerInstinct * 0.01f,
                                              kKillerInstinctTime, "Skill_KillerInstinct");
    }
    MarkHit();
}

// A kill here raises the saved counter but gives no Killer Instinct boost.
void DamageGiver::GiveExplosionDirectHitDamage(Health& targetHealth, float damage)
{
    const Enemy* zombie = ZombieOf(targetHealth);
    const float before = targetHealth.Value();
    targetHealth.TakeDamage(damage + damage * DamageBoost(), DamageType::BallisticShell);
    if (zombie && before > 0 && targetHealth.Value() <= 0)
        ++PlayerDataManager::SavedData().killsExplosive;
    MarkHit();
}
} // namespace TessarokGame
